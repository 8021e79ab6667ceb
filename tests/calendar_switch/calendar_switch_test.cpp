#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "calendar/calendar_page_fixture.h"
#include "local_server.h"
#include "screens/appointment/widgets/appointment_card.h"
#include "screens/appointment_list/agenda_controller.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "support/model_tester.h"
#include "support/qml_finder.h"

namespace {

// Every item under `root` (delegates are items of their view, not its QObject children).
QList<QQuickItem*> itemsUnder(QQuickItem* root) {
    QList<QQuickItem*> out;
    for (QQuickItem* child : root->childItems()) {
        out.append(child);
        out.append(itemsUnder(child));
    }
    return out;
}

// The calendar page on the demo owner's Wednesday, in a tablet window.
class CalendarSwitch : public CalendarPageFixture {
protected:
    // The window as a picture in $PLUMEO_SHOTS, when set.
    void shot(const QString& name) const {
        const QString dir = qEnvironmentVariable("PLUMEO_SHOTS");
        if (!dir.isEmpty()) {
            m_window->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }
    QDateTime selected() const { return m_scope->day()->state().date; }

    // The grid's card items (the lifted and ghost cards left out).
    QList<QQuickItem*> cardItems() const {
        QList<QQuickItem*> out;
        QQuickItem* body = findItem(m_window->contentItem(), QStringLiteral("dayGrid"));
        for (QQuickItem* item : itemsUnder(body)) {
            if (item->metaObject()->indexOfProperty("customerText") >= 0 &&
                item->objectName().isEmpty()) {
                out.append(item);
            }
        }
        return out;
    }
    // "customer|time" of each of the grid model's rows, and of each card item shown.
    QStringList modelCards() const {
        DayGridModel* grid = m_scope->grid();
        const QHash<int, QByteArray> names = grid->roleNames();
        const int customer = names.key("customerText");
        const int time = names.key("timeText");
        QStringList out;
        for (int i = 0; i < grid->rowCount(); ++i) {
            const QModelIndex at = grid->index(i);
            out.append(at.data(customer).toString() + '|' + at.data(time).toString());
        }
        out.sort();
        return out;
    }
    QStringList shownCards() const {
        QStringList out;
        for (QQuickItem* item : cardItems()) {
            out.append(item->property("customerText").toString() + '|' +
                       item->property("timeText").toString());
        }
        out.sort();
        return out;
    }
};

// Moving between loaded days hands the shown cards' items on to the new day's cards:
// every item shows a card of the day it is on, none is left from the day before, and no
// item is made or dropped beyond the difference in their number.
TEST_F(CalendarSwitch, AnotherLoadedDayReusesTheCardItemsAndShowsOnlyItsOwnCards) {
    load();
    const QDateTime wednesday = selected();
    const QDateTime days[] = {wednesday.addDays(-1), wednesday.addDays(1), wednesday};
    for (const QDateTime& d : days) {  // load the neighbours once
        m_scope->day()->onChanged(d);
        ASSERT_TRUE(waitUntil([&] { return idle(); }));
    }
    for (const QDateTime& d : days) {
        QList<QPointer<QQuickItem>> before;
        for (QQuickItem* item : cardItems()) {
            before.append(item);
        }
        const QStringList previous = shownCards();
        m_scope->day()->onChanged(d);
        // A loaded day shows at once, before its reload answers.
        const QStringList expected = modelCards();
        ASSERT_FALSE(expected.isEmpty()) << d.toString().toStdString();
        ASSERT_TRUE(waitUntil([&] { return shownCards() == expected; }))
            << d.toString().toStdString();
        EXPECT_NE(shownCards(), previous);
        int kept = 0;
        for (const QPointer<QQuickItem>& item : before) {
            kept += item && item->parentItem() ? 1 : 0;
        }
        EXPECT_EQ(kept, std::min<qsizetype>(before.size(), cardItems().size()))
            << d.toString().toStdString();
        ASSERT_TRUE(waitUntil([&] { return idle(); }));
    }
    shot(QStringLiteral("calendar_switch_grid_tablet"));
}

// A day not loaded yet shows its columns empty while it loads, never the day before's
// cards, then its own.
TEST_F(CalendarSwitch, ADayNotLoadedYetShowsNoCardsOfTheDayBefore) {
    load();
    FailureRule slow;
    slow.pathPrefix = QStringLiteral("/");
    slow.count = 1000;
    slow.delayMs = 400;
    m_server->failures().add(slow);
    m_scope->day()->onChanged(selected().addDays(2));  // Friday: not loaded yet
    EXPECT_EQ(m_scope->grid()->rowCount(), 0);
    ASSERT_TRUE(waitUntil([&] { return shownCards().isEmpty(); }));
    m_server->failures().clear();
    ASSERT_TRUE(waitUntil([&] { return idle() && m_scope->grid()->rowCount() > 0; }, 5000));
    ASSERT_TRUE(waitUntil([&] { return shownCards() == modelCards(); }));
}

// The agenda opens on the selected day: its first frame already has that day's section
// at the top, and the week's days are asked for again once it shows.
TEST_F(CalendarSwitch, TheAgendaOpensOnTheSelectedDayAndReloadsItsWeek) {
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        SCOPED_TRACE(size.width());
        load(size);
        const int before = requestsTo(QStringLiteral("/search-day"));
        m_scope->header()->switchView();
        ASSERT_TRUE(waitUntil([&] {
            return findItem(m_window->contentItem(), QStringLiteral("agendaList")) != nullptr;
        }));
        AgendaController* agenda = m_scope->agenda();
        ASSERT_NE(agenda, nullptr);
        QQuickItem* list = findItem(m_window->contentItem(), QStringLiteral("agendaList"));
        const int wednesday = 2;
        EXPECT_EQ(list->property("contentY").toDouble(), agenda->sectionTop(wednesday));
        EXPECT_EQ(agenda->pinnedTitle(), AgendaController::titleOf(selected()));
        ASSERT_TRUE(waitUntil(
            [&] { return requestsTo(QStringLiteral("/search-day")) >= before + 7 && idle(); }));
        // A card in view shows its booking's look.
        QQuickItem* card = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (QQuickItem* item : itemsUnder(list)) {
                if (item->objectName().startsWith(QStringLiteral("agendaCard_")) &&
                    item->isVisible() &&
                    item->parentItem()->y() >= list->property("contentY").toDouble()) {
                    card = item;
                    return true;
                }
            }
            return false;
        }));
        EXPECT_FALSE(card->property("customerText").toString().isEmpty());
        shot(QStringLiteral("calendar_switch_agenda_%1").arg(size.width()));
        closeWindow();
    }
}

// The grid stays under the agenda until the agenda's first frame is drawn, and only then
// hides; coming back shows it at once.
TEST_F(CalendarSwitch, TheGridHidesOnceTheAgendasFirstFrameIsDrawnAndShowsAgainAtOnce) {
    load();
    QQuickItem* grid = findItem(m_window->contentItem(), QStringLiteral("dayGrid"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    m_scope->header()->switchView();
    AgendaController* agenda = m_scope->agenda();
    ASSERT_NE(agenda, nullptr);
    EXPECT_FALSE(agenda->drawn());
    EXPECT_TRUE(grid->isVisible());
    ASSERT_NE(findItem(m_window->contentItem(), QStringLiteral("agendaList")), nullptr);
    ASSERT_TRUE(waitUntil([&] { return agenda->drawn(); }));
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(m_scope->gridShown());
    m_scope->header()->switchView();
    EXPECT_TRUE(m_scope->gridShown());
    EXPECT_TRUE(grid->isVisible());
}

// A card clicked in the agenda is marked as selected: the same card item follows the
// selection, its row not made again.
TEST_F(CalendarSwitch, AClickedAgendaCardShowsAsSelected) {
    load();
    m_scope->header()->switchView();
    QQuickItem* list = nullptr;
    QPointer<QQuickItem> card;
    ASSERT_TRUE(waitUntil([&] {
        list = findItem(m_window->contentItem(), QStringLiteral("agendaList"));
        if (!list || !m_scope->agenda() || !m_scope->agenda()->drawn()) {
            return false;
        }
        for (QQuickItem* item : itemsUnder(list)) {
            if (item->objectName().startsWith(QStringLiteral("agendaCard_")) &&
                item->parentItem()->y() >= list->property("contentY").toDouble()) {
                card = item;
                return true;
            }
        }
        return false;
    }));
    EXPECT_FALSE(card->property("isSelected").toBool());
    const QPoint centre =
        card->mapToScene(QPointF(card->width() / 2, card->height() / 2)).toPoint();
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(waitUntil([&] { return card && card->property("isSelected").toBool(); }));
}

// The agenda composes a card's look only once its row nears the view; the rows' heights,
// read from the bookings beforehand, are those of the looks, on every day of the week.
TEST_F(CalendarSwitch, AgendaRowsFarFromTheViewGetTheirLooksAndHeightsOnArrival) {
    AppointmentListCubit& list = start();
    const QDateTime now = m_day->state().date;
    m_day->onChanged(now.addDays(3 - now.date().dayOfWeek()));
    ModifyAptCubit modify;
    AgendaController agenda(list, *m_day, modify);
    const ModelTester checked(&agenda);
    agenda.setViewport(0, 700);
    ASSERT_TRUE(waitUntil([&] { return list.state().loadingDays.isEmpty(); }));
    const QHash<int, QByteArray> names = agenda.roleNames();
    int cards = 0;
    for (int section = 0; section < 7; ++section) {
        agenda.setViewport(agenda.sectionTop(section), 700);
        for (int i = 0; i < agenda.rowCount(); ++i) {
            const QModelIndex at = agenda.index(i);
            if (at.data(names.key("kind")).toString() != QStringLiteral("card")) {
                continue;
            }
            const QString id = at.data(names.key("aptId")).toString();
            const int day = at.data(names.key("section")).toInt();
            std::optional<AppointmentModel> apt;
            for (const AppointmentModel& a :
                 list.state().getAppointmentsOnDate(agenda.week()[day])) {
                if (a.id == id) {
                    apt = a;
                }
            }
            ASSERT_TRUE(apt.has_value()) << id.toStdString();
            const auto customer = apt->customerId ? apt->customerId : apt->metadata->customerId;
            const AppointmentCard look = AppointmentCard::of(*apt, list.aptsOfCustomer(customer));
            EXPECT_EQ(at.data(names.key("rowHeight")).toDouble(),
                      AgendaController::cardHeight(look))
                << id.toStdString();
            EXPECT_EQ(at.data(names.key("customerText")).toString(), look.customerText);
            EXPECT_EQ(at.data(names.key("timeText")).toString(), look.timeText);
            EXPECT_EQ(at.data(names.key("noteText")).toString(), look.noteText);
            ++cards;
        }
    }
    EXPECT_GT(cards, 20);
}

}  // namespace
