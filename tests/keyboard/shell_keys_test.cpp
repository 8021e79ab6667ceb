#include <QAccessible>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <algorithm>

#include "focus_walk.h"
#include "local_store.h"
#include "routes/app_navigator.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "support/demo_clock.h"
#include "support/qml_finder.h"
#include "support/running_app_fixture.h"
#include "support/wait_until.h"
#include "utils/dialog_utils.h"

namespace {

using namespace focus_walk;

// The owner's shell on a tablet, on a working Wednesday of the demo shop.
class ShellKeys : public CustomerApp {
protected:
    void openGrid() {
        const QDate day = m_day;
        start(QStringLiteral("Admin"), QSize(1280, 800),
              [day](LocalStore& store) { store = LocalStore::demo(day); });
        window().showNormal();
        window().resize(QSize(1280, 800));
        ASSERT_TRUE(waitUntil([&] { return window().size() == QSize(1280, 800); }));
        openShell();
        QQuickItem* page = waitItem(QStringLiteral("AppointmentListPage"), 10000);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(waitUntil(
            [&] {
                auto* scope = page->findChild<CalendarTabScope*>();
                return scope && scope->content() == QStringLiteral("grid");
            },
            10000));
        window().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        page->forceActiveFocus();
    }
    static bool isCard(QQuickItem* item) {
        QQuickItem* card = item->parentItem();
        return card && card->property("customerText").toString().length() > 0 &&
               card->property("blocked").toBool() == false;
    }

    static bool hasCard(QQuickItem* item) {
        if (!item->isVisible()) {
            return false;
        }
        if (item->property("customerText").toString().length() > 0) {
            return true;
        }
        const QList<QQuickItem*> children = item->childItems();
        return std::any_of(children.begin(), children.end(), hasCard);
    }

    // The key of the booking card holding the item, or empty.
    static QString cardKeyOf(const QQuickItem* item) {
        const QQuickItem* card = item ? item->parentItem() : nullptr;
        return card ? card->property("cardKey").toString() : QString();
    }

    // The day's bookings in the keyboard's order, as the grid gives them.
    CalendarTabScope* scope() {
        return waitItem(QStringLiteral("AppointmentListPage"))->findChild<CalendarTabScope*>();
    }

    QStringList bookingOrder() {
        CalendarTabScope* scope = this->scope();
        QStringList keys;
        for (QVariantMap next = scope->grid()->tabNeighbour({}, true); !next.isEmpty();
             next = scope->grid()->tabNeighbour(keys.constLast(), true)) {
            keys.append(next.value(QStringLiteral("key")).toString());
        }
        return keys;
    }

    // Whether the item lies whole inside the grid's view.
    static bool inView(QQuickItem* item, QQuickItem* grid) {
        const QRectF box = item->mapRectToItem(grid, QRectF(0, 0, item->width(), item->height()));
        return QRectF(0, 0, grid->width(), grid->height()).contains(box.adjusted(1, 1, -1, -1));
    }

    const PinnedDemoClock m_clock{comingWednesday()};
    const QDate m_day = m_clock.day();
};

// The header's controls act on Return and on the press action; a booking card is
// reached by Tab, reads its texts and opens its detail on Return.
TEST_F(ShellKeys, CalendarHeaderAndACardActFromTheKeyboard) {
    openGrid();
    // The day's bookings are shown.
    ASSERT_TRUE(waitUntil([&] { return hasCard(window().contentItem()); }, 10000));
    QQuickItem* target = tabUntil(window(), isCard, 200);
    ASSERT_NE(target, nullptr);
    QQuickItem* card = target->parentItem();
    const QString name = nameOf(target);
    EXPECT_TRUE(name.contains(card->property("customerText").toString())) << name.toStdString();
    EXPECT_TRUE(name.contains(card->property("timeText").toString())) << name.toStdString();
    QTest::keyClick(&window(), Qt::Key_Return);
    QQuickItem* panel = waitItem(QStringLiteral("calendarSidePanel"), 8000);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(waitItem(QStringLiteral("detailMainEntry"), 8000), nullptr);
    EXPECT_TRUE(panel->isVisible());

    QQuickItem* strip = waitItem(QStringLiteral("calendarStrip"));
    ASSERT_NE(strip, nullptr);
    const int page = strip->property("currentIndex").toInt();
    QQuickItem* next = tabTo(window(), QStringLiteral("Next"), 300);
    ASSERT_NE(next, nullptr);
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return strip->property("currentIndex").toInt() == page + 1; }));
    QQuickItem* previous = tabTo(window(), QStringLiteral("Previous"), 300);
    ASSERT_NE(previous, nullptr);
    ASSERT_TRUE(act(previous));
    EXPECT_TRUE(waitUntil([&] { return strip->property("currentIndex").toInt() == page; }));

    // Escape closes the side panel as its close control does.
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !panel->isVisible(); }));
}

// Tab walks every booking of a day larger than the grid's view, in time order within a
// column and then the next column, each scrolled into view with its ring; past the last
// one it leaves the grid, and Shift+Tab comes back to it. An open side panel comes before
// the grid: Tab out of the panel reaches the first booking.
TEST_F(ShellKeys, TabWalksEveryBookingOfTheDayAndThePanelComesBeforeTheGrid) {
    openGrid();
    ASSERT_TRUE(waitUntil([&] { return hasCard(window().contentItem()); }, 10000));
    const QStringList keys = bookingOrder();
    // More bookings than cards near the view: most are made only once scrolled to.
    ASSERT_GT(keys.size(), scope()->grid()->rowCount() + 2);
    QQuickItem* grid = waitItem(QStringLiteral("dayGrid"));
    ASSERT_NE(grid, nullptr);

    QQuickItem* first = tabUntil(window(), [](QQuickItem* i) { return !cardKeyOf(i).isEmpty(); });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cardKeyOf(first), keys.first());
    QStringList met{cardKeyOf(first)};
    for (qsizetype i = 1; i < keys.size(); ++i) {
        tab(window());
        QQuickItem* now = focused(window());
        ASSERT_TRUE(waitUntil([&] {
            now = focused(window());
            return cardKeyOf(now) == keys[i];
        })) << i
            << " " << cardKeyOf(now).toStdString();
        met.append(cardKeyOf(now));
        EXPECT_TRUE(inView(now, grid)) << keys[i].toStdString();
        QQuickItem* ring =
            now->parentItem()->findChild<QQuickItem*>(QStringLiteral("cardFocusRing"));
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->isVisible()) << keys[i].toStdString();
    }
    EXPECT_EQ(met, keys);
    tab(window());
    EXPECT_TRUE(cardKeyOf(focused(window())).isEmpty());
    tab(window(), false);
    EXPECT_TRUE(waitUntil([&] { return cardKeyOf(focused(window())) == keys.last(); }));
    tab(window(), false);
    EXPECT_TRUE(waitUntil([&] { return cardKeyOf(focused(window())) == keys[keys.size() - 2]; }));

    // A booking's detail in the side panel: it has the focus, and Tab leaves it for the
    // day's first booking; Shift+Tab from there goes back into the panel.
    QTest::keyClick(&window(), Qt::Key_Return);
    QQuickItem* panel = waitItem(QStringLiteral("calendarSidePanel"), 8000);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(waitUntil(
        [&] { return panel->isVisible() && panel->isAncestorOf(focused(window())); }, 8000));
    QQuickItem* out = tabUntil(window(), [&](QQuickItem* i) { return !panel->isAncestorOf(i); });
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(waitUntil([&] { return cardKeyOf(focused(window())) == keys.first(); }));
    tab(window(), false);
    EXPECT_TRUE(panel->isAncestorOf(focused(window())));

    // The detail is a region of its own; the checkout that takes its place is a new one,
    // named for it, and the focus moves into it.
    const auto regionOfFocus = [&]() -> QAccessibleInterface* {
        QAccessibleInterface* at = QAccessible::queryAccessibleInterface(focused(window()));
        while (at != nullptr && at->role() != QAccessible::Pane) {
            at = at->parent();
        }
        return at;
    };
    QAccessibleInterface* detail = regionOfFocus();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->text(QAccessible::Name), QStringLiteral("Appointment"));
    EXPECT_TRUE(panel->isAncestorOf(qobject_cast<QQuickItem*>(detail->object())));
    QObject* detailRegion = detail->object();
    ModifyAptCubit& modify = scope()->modify();
    ASSERT_TRUE(modify.state().appointment.has_value());
    modify.onCheckout(*modify.state().appointment);
    ASSERT_TRUE(waitUntil(
        [&] {
            QAccessibleInterface* region = regionOfFocus();
            return region != nullptr && region->object() != detailRegion &&
                   region->text(QAccessible::Name) == QStringLiteral("Checkout") &&
                   panel->isAncestorOf(focused(window()));
        },
        8000));
}

// A staff header's popover takes the focus to its first choice, and Tab goes round its
// two choices (it traps the focus, so a choice out of the Tab chain left nothing to reach).
TEST_F(ShellKeys, AStaffHeadersChoicesAreReachedByTab) {
    openGrid();
    ASSERT_NE(tabTo(window(), QStringLiteral("Mia"), 100), nullptr);
    QTest::keyClick(&window(), Qt::Key_Return);
    QQuickItem* popover = waitItem(QStringLiteral("staffHeaderPopover"), 8000);
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(waitUntil([&] { return popover->isAncestorOf(focused(window())); }));
    EXPECT_EQ(nameOf(focused(window())), QStringLiteral("Edit Schedule"));
    EXPECT_EQ(walk(window(), 2), (QStringList{"Set on Not Working", "Edit Schedule"}));
    QTest::keyClick(&window(), Qt::Key_Escape);
}

// The bottom bar is a tab list; its Settings tab and a settings card act on Return, and
// a dialog keeps the focus among its own buttons.
TEST_F(ShellKeys, BottomBarSettingsCardAndDialogFromTheKeyboard) {
    openGrid();
    QQuickItem* settings = tabTo(window(), QStringLiteral("Settings"), 300);
    ASSERT_NE(settings, nullptr);
    QAccessibleInterface* tabIface = QAccessible::queryAccessibleInterface(settings);
    EXPECT_EQ(tabIface->role(), QAccessible::PageTab);
    EXPECT_EQ(tabIface->parent()->role(), QAccessible::PageTabList);
    EXPECT_FALSE(tabIface->state().selected);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_NE(waitItem(QStringLiteral("settingGrid"), 8000), nullptr);
    EXPECT_TRUE(tabIface->state().selected);

    QQuickItem* credit = tabTo(window(), QStringLiteral("SMS Credit"));
    ASSERT_NE(credit, nullptr);
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(credit)->text(QAccessible::Description).isEmpty());
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil(
        [&] { return navigator().currentRouteName() == QStringLiteral("/billingPage"); }, 8000));
    navigator().pop();

    OkDialogOptions options;
    options.isCancel = true;
    options.titleOK = QStringLiteral("Delete");
    QCoro::Task<> task = DialogUtils::showOkDialog(QStringLiteral("Remove it?"), options);
    ASSERT_NE(waitItem(QStringLiteral("okDialog")), nullptr);
    QQuickItem* entry = waitItem(QStringLiteral("dialogEntry"));
    ASSERT_NE(entry, nullptr);
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        names.append(tab(window()));
        EXPECT_TRUE(entry->isAncestorOf(focused(window())));
    }
    EXPECT_EQ(names, (QStringList{"Delete", "Cancel", "Delete", "Cancel"}));
    EXPECT_EQ(tab(window(), false), "Delete");
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return task.isReady(); }));
}

// Only the page on show is in the accessibility tree: the calendar kept alive behind the
// settings menu is out of it, and back on the calendar the menu is.
TEST_F(ShellKeys, HiddenPagesAreOutOfTheAccessibilityTree) {
    openGrid();
    QQuickItem* pages = waitItem(QStringLiteral("mainShellPages"));
    ASSERT_NE(pages, nullptr);
    QAccessibleInterface* stack = QAccessible::queryAccessibleInterface(pages);
    ASSERT_NE(stack, nullptr);
    const auto shown = [stack] {
        QStringList names;
        for (int i = 0; i < stack->childCount(); ++i) {
            names.append(stack->child(i)->text(QAccessible::Name));
        }
        return names;
    };
    ASSERT_TRUE(waitUntil([&] { return shown().contains(QStringLiteral("TODAY")); }));
    EXPECT_EQ(stack->text(QAccessible::Name), "Calendar");

    ASSERT_NE(tabTo(window(), QStringLiteral("Settings"), 300), nullptr);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return shown().contains(QStringLiteral("Logout")); }, 8000));
    EXPECT_FALSE(shown().contains(QStringLiteral("TODAY"))) << shown().join(", ").toStdString();
    EXPECT_EQ(stack->text(QAccessible::Name), "Settings");

    ASSERT_NE(tabTo(window(), QStringLiteral("Calendar"), 300), nullptr);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return shown().contains(QStringLiteral("TODAY")); }, 8000));
    EXPECT_FALSE(shown().contains(QStringLiteral("Logout"))) << shown().join(", ").toStdString();
}

}  // namespace
