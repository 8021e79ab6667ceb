#include <gtest/gtest.h>

#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include "calendar/calendar_page_fixture.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/widgets/appointment_card.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/appointment_list/widgets/day_grid_card_layer.h"
#include "screens/appointment_list/widgets/day_grid_gestures.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "support/qml_finder.h"
#include "utils/app_clock.h"
#include "utils/date_time_utils.h"

namespace {

class DayGridView : public CalendarPageFixture {
protected:
    // A window point of the grid: column, slot.
    QPoint at(int column, int slot) const {
        const double w = m_scope->grid()->columnWidth();
        auto* grid = findItem(m_window->contentItem(), QStringLiteral("dayGrid"));
        const QPointF local(column * w + w / 2 - grid->property("contentX").toDouble(),
                            slot * 25 + 12 - grid->property("contentY").toDouble());
        return grid->mapToScene(local).toPoint();
    }

    // Two dozen copies of Mia's 09:00 booking (busy-0 to busy-23), so that her column's
    // overlap group leaves each card a few pixels, and as many of each further booking
    // named; the grid is shown with 09:00 at the top.
    void busyHour(const QStringList& more = {}) {
        QJsonArray& apts = m_server->store().collection(QStringLiteral("appointments"));
        const QStringList copied = QStringList{QStringLiteral("apt-37")} + more;
        for (const QString& id : copied) {
            QJsonObject booking;
            for (const QJsonValue& v : apts) {
                if (v.toObject().value(QStringLiteral("id")) == id) {
                    booking = v.toObject();
                }
            }
            ASSERT_FALSE(booking.isEmpty()) << id.toStdString();
            const QString prefix =
                id == copied.first() ? QStringLiteral("busy-") : id + QStringLiteral("-busy-");
            for (int i = 0; i < 24; ++i) {
                QJsonObject a = booking;
                a.insert(QStringLiteral("id"), prefix + QString::number(i));
                a.insert(QStringLiteral("appointmentId"),
                         QStringLiteral("grp-") + prefix + QString::number(i));
                apts.append(a);
            }
        }
        load(QSize(1280, 800));
        findItem(m_window->contentItem(), QStringLiteral("dayGrid"))
            ->setProperty("contentY", 12 * 25);  // 09:00 at the top
    }

    QQuickItem* cardPainter() const {
        for (QQuickItem* item : findItems(m_window->contentItem(), QString())) {
            if (QByteArray(item->metaObject()->className()) == "DayGridCardPainter") {
                return item;
            }
        }
        return nullptr;
    }
};

TEST_F(DayGridView, ATapOnAFreeSlotHandsOverItsStartAndAQuarter) {
    load(QSize(1280, 800));
    DayGridModel* grid = m_scope->grid();
    ASSERT_EQ(grid->columnStaffId(0), QStringLiteral("anyone"));
    ASSERT_EQ(grid->columnStaffId(2), QStringLiteral("user-staff-1"));
    // Only cards near the view have delegates.
    EXPECT_LT(grid->rowCount(), 40);
    m_window->grabWindow().save(QStringLiteral("/tmp/cal_grid_tablet.png"));

    QSignalSpy handed(grid->gestures(), &DayGridGestures::pickHandedOver);
    auto* body = findItem(m_window->contentItem(), QStringLiteral("dayGrid"));
    body->setProperty("contentY", 12 * 25);  // 09:00 at the top
    QTest::qWait(50);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, at(2, 18));  // 10:30 for Mia: free
    ASSERT_TRUE(waitUntil([&] { return handed.size() == 1; }));
    EXPECT_EQ(handed.first().at(0).toString(), QStringLiteral("user-staff-1"));
    EXPECT_EQ(handed.first().at(1).toDateTime().time(), QTime(10, 30));
    EXPECT_EQ(handed.first().at(2).toInt(), 15);

    // An "Anyone" lane takes no pick.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, at(0, 14));
    QTest::qWait(50);
    EXPECT_EQ(handed.size(), 1);

    // A tap on Mia's 09:00 card selects it and clears the pick.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, at(2, 13));
    ASSERT_TRUE(waitUntil(
        [&] { return m_scope->modify().state().kind == ModifyAptState::Kind::SelectedAptState; }));
    EXPECT_EQ(m_scope->modify().state().appointment->id, QStringLiteral("apt-37"));
    EXPECT_TRUE(m_scope->pick().state().isEmpty());
}

TEST_F(DayGridView, PhoneWindowShowsTheGridWithTheMinimumColumnWidth) {
    load(QSize(390, 844));
    EXPECT_EQ(m_scope->grid()->columnWidth(), 100);
    m_window->grabWindow().save(QStringLiteral("/tmp/cal_grid_phone.png"));
}

// The current-time line stands on today from the grid's first hour on; before it (the
// small hours) there is no line rather than one above the grid.
TEST_F(DayGridView, TheCurrentTimeLineShowsOnlyWithinTheGridsHours) {
    load(QSize(1280, 800));
    DayGridModel* grid = m_scope->grid();
    const QTimeZone chicago("America/Chicago");
    const struct {
        QTime time;
        bool shown;
    } cases[] = {
        {QTime(8, 0), true}, {QTime(6, 0), true}, {QTime(5, 30), false}, {QTime(3, 0), false}};
    for (const auto& c : cases) {
        const QDate day(2030, 6, 5);
        AppClock::setSource(
            [day, chicago, t = c.time] { return QDateTime(day, t, chicago).toLocalTime(); });
        grid->refreshNow();
        EXPECT_EQ(grid->showNow(), c.shown) << c.time.toString().toStdString();
        if (c.shown) {
            EXPECT_GE(grid->nowY(), 0);
        }
    }
}

// At the opening hour the current-time line lies on the grid's top edge: its badge stays
// whole below the header instead of half hidden under it.
TEST_F(DayGridView, TheTimeBadgeAtTheFirstHourIsShownWhole) {
    const QDate day = AppClock::now().date();
    AppClock::setSource(
        [day] { return QDateTime(day, QTime(6, 0), QTimeZone("America/Chicago")).toLocalTime(); });
    load(QSize(1280, 800));
    // After the grid's own first scroll to the working hours.
    ASSERT_TRUE(waitUntil([&] { return m_scope->grid()->openingY() >= 0; }));
    auto* body = findItem(m_window->contentItem(), QStringLiteral("dayGrid"));
    body->setProperty("contentY", 0);
    QQuickItem* badge = findItem(m_window->contentItem(), QStringLiteral("nowBadge"));
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(waitUntil([&] { return badge->isVisible(); }));
    EXPECT_GE(badge->y(), 0);
    EXPECT_EQ(badge->property("text"), QStringLiteral("06:00"));
}

// The grid's rows start at 06:00; a day opens on its working hours (the demo team starts
// at 09:00), and today, once the day is under way, on the current hour.
TEST_F(DayGridView, ADayOpensOnItsWorkingHoursAndTodayOnTheCurrentHour) {
    const QDate day(2030, 6, 5);
    AppClock::setSource([day] {
        return QDateTime(day, QTime(11, 30), QTimeZone("America/Chicago")).toLocalTime();
    });
    load(QSize(1280, 800));
    auto* body = findItem(m_window->contentItem(), QStringLiteral("dayGrid"));
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(waitUntil([&] { return body->property("contentY").toDouble() == 5 * 100; }));

    m_scope->list().dayOfCalendar()->onChanged(QDateTime(day.addDays(1), QTime(11, 30)));
    EXPECT_TRUE(waitUntil([&] { return body->property("contentY").toDouble() == 3 * 100; }));
}

// Delegates are made only near the view, and a card's texts only when it first comes near:
// the day's last booking has none at the top of the day and shows its texts once scrolled to.
TEST_F(DayGridView, ACardScrolledIntoViewShowsItsTexts) {
    load(QSize(1280, 800));
    DayGridModel* grid = m_scope->grid();
    auto* body = findItem(m_window->contentItem(), QStringLiteral("dayGrid"));
    body->setProperty("contentY", 0);
    std::optional<AppointmentModel> last;
    for (int c = 0; c < grid->columnCount(); ++c) {
        for (const AppointmentModel& a :
             m_scope->list().state().aptsForStaffDay(grid->columnStaffId(c), grid->selectedDay())) {
            if (a.type != QStringLiteral("BLOCKED") &&
                (!last || a.fromDate.value_or(QString()) > last->fromDate.value_or(QString()))) {
                last = a;
            }
        }
    }
    ASSERT_TRUE(last.has_value());
    const AppointmentCard look =
        AppointmentCard::of(*last, m_scope->list().aptsOfCustomerOf(*last));
    const auto shown = [&] {
        for (QQuickItem* item : findItems(m_window->contentItem(), QString())) {
            if (item->isVisible() && item->property("card").isValid() &&
                item->property("customerText") == look.customerText &&
                item->property("timeText") == look.timeText) {
                return true;
            }
        }
        return false;
    };
    const double top = AppointmentCard::gridTop(DateTimeUtils::strToDateWithTz(*last->fromDate));
    ASSERT_GT(top, body->height() + DayGridModel::kNearMargin);
    EXPECT_FALSE(shown());

    body->setProperty("contentY", top - 10);
    EXPECT_TRUE(waitUntil(shown));
}

// A busy hour's overlap group leaves each card a few pixels: those cards get no delegate,
// the card painter draws them over the view, and a tap on one still selects it.
TEST_F(DayGridView, CardsTooNarrowForTheirTextsArePaintedAndStillTapped) {
    busyHour();
    DayGridModel* grid = m_scope->grid();
    auto* body = findItem(m_window->contentItem(), QStringLiteral("dayGrid"));
    const auto painted = [grid]() -> std::optional<DayGridModel::PaintedCard> {
        for (const DayGridModel::PaintedCard& c : grid->paintedCards()) {
            if (c.aptId == QStringLiteral("busy-3")) {
                return c;
            }
        }
        return std::nullopt;
    };
    ASSERT_TRUE(waitUntil([&] { return painted().has_value(); }));
    const DayGridModel::PaintedCard card = *painted();
    EXPECT_LE(card.box.width(), DayGridModel::kTextInset);
    for (int row = 0; row < grid->rowCount(); ++row) {
        EXPECT_NE(grid->data(grid->index(row), DayGridModel::AptId), QStringLiteral("busy-3"));
    }

    const QPointF inBody(card.box.center().x(), card.box.y() + 2 + (card.box.height() - 2) / 2);
    const QPoint at = body->mapToScene(inBody - QPointF(body->property("contentX").toDouble(),
                                                        body->property("contentY").toDouble()))
                          .toPoint();
    ASSERT_TRUE(waitUntil([&] { return m_window->grabWindow().pixelColor(at) == card.body; }));

    QTest::mouseClick(m_window, Qt::LeftButton, {}, at);
    ASSERT_TRUE(waitUntil(
        [&] { return m_scope->modify().state().kind == ModifyAptState::Kind::SelectedAptState; }));
    EXPECT_EQ(m_scope->modify().state().appointment->id, QStringLiteral("busy-3"));
}

// The painted cards are buttons of the painter's accessible group: named like the card
// items, placed where they are drawn, and their press action selects the booking as a tap.
TEST_F(DayGridView, PaintedCardsAreAccessibleButtonsThatPressLikeATap) {
    busyHour();
    DayGridModel* grid = m_scope->grid();
    ASSERT_TRUE(waitUntil([grid] { return !grid->paintedCards().isEmpty(); }));
    QQuickItem* painter = nullptr;
    for (QQuickItem* item : findItems(m_window->contentItem(), QString())) {
        if (QByteArray(item->metaObject()->className()) == "DayGridCardPainter") {
            painter = item;
        }
    }
    ASSERT_NE(painter, nullptr);
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(painter);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    // The painter sits in the tree under an ancestor that lists it.
    ASSERT_NE(group->parent(), nullptr);
    EXPECT_GE(group->parent()->indexOfChild(group), 0);

    QAccessibleInterface* card = nullptr;
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* c = group->child(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(group->indexOfChild(c), i);
        EXPECT_EQ(c->parent(), group);
        if (!card && c->text(QAccessible::Name).contains(QStringLiteral("am - "))) {
            card = c;
        }
    }
    ASSERT_NE(card, nullptr);
    // The same object while the card stays in view.
    EXPECT_EQ(group->child(group->indexOfChild(card)), card);
    EXPECT_EQ(card->role(), QAccessible::Button);
    const auto look = grid->lookOf(grid->paintedCards().constFirst().key);
    ASSERT_TRUE(look.has_value());
    EXPECT_FALSE(look->customerText.isEmpty());
    EXPECT_TRUE(card->text(QAccessible::Name).contains(look->customerText));
    EXPECT_TRUE(card->text(QAccessible::Name).contains(look->timeText));
    // A hit inside its rectangle finds it.
    const QRect rect = card->rect();
    EXPECT_FALSE(rect.isEmpty());
    EXPECT_TRUE(group->rect().contains(rect));
    EXPECT_EQ(group->childAt(rect.center().x(), rect.center().y()), card);

    // Its press selects the booking drawn inside its rectangle.
    ASSERT_NE(card->actionInterface(), nullptr);
    ASSERT_TRUE(
        card->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Where each card is drawn (the side panel that the selection opens narrows the grid).
    QHash<QString, QPoint> centres;
    for (const DayGridModel::PaintedCard& c : grid->paintedCards()) {
        const QPointF scene = painter->mapToScene(c.box.center() - painter->position());
        centres.insert(c.aptId, m_window->mapToGlobal(scene.toPoint()));
    }
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitUntil(
        [&] { return m_scope->modify().state().kind == ModifyAptState::Kind::SelectedAptState; }));
    const QString selected = m_scope->modify().state().appointment->id.value_or(QString());
    ASSERT_TRUE(centres.contains(selected)) << selected.toStdString();
    EXPECT_TRUE(rect.contains(centres.value(selected))) << selected.toStdString();

    // Scrolled out of view, the cards leave the group.
    findItem(m_window->contentItem(), QStringLiteral("dayGrid"))->setProperty("contentY", 1400);
    EXPECT_TRUE(waitUntil([&] { return group->childCount() == 0; }));
}

// From the keyboard the painter is one Tab stop that steps through its cards with a ring;
// assistive technology follows the focused card, and Return taps it.
TEST_F(DayGridView, TabStepsThroughThePaintedCardsAndReturnTapsOne) {
    busyHour();
    DayGridModel* grid = m_scope->grid();
    ASSERT_TRUE(waitUntil([grid] { return grid->paintedCards().size() > 2; }));
    QQuickItem* painter = nullptr;
    for (QQuickItem* item : findItems(m_window->contentItem(), QString())) {
        if (QByteArray(item->metaObject()->className()) == "DayGridCardPainter") {
            painter = item;
        }
    }
    ASSERT_NE(painter, nullptr);
    m_window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    for (int i = 0; i < 200 && m_window->activeFocusItem() != painter; ++i) {
        QTest::keyClick(m_window, Qt::Key_Tab);
    }
    ASSERT_EQ(m_window->activeFocusItem(), painter);
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(painter);
    const auto focusedIndex = [group] {
        QAccessibleInterface* f = group->focusChild();
        return f && f->state().focused ? group->indexOfChild(f) : -1;
    };
    EXPECT_EQ(focusedIndex(), 0);

    // The ring around the first card, drawn over its neighbours.
    const DayGridModel::PaintedCard first = grid->paintedCards().constFirst();
    const QPointF left = painter->mapToScene(QPointF(first.box.left(), first.box.center().y()) -
                                             painter->position());
    const auto ringAt = [&] {
        const QImage shot = m_window->grabWindow();
        for (int dx = 1; dx <= 5; ++dx) {
            if (shot.pixelColor(left.toPoint() - QPoint(dx, 0)) == QColor(0x1D, 0xA1, 0xF2)) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(waitUntil(ringAt));

    QTest::keyClick(m_window, Qt::Key_Tab);
    EXPECT_EQ(m_window->activeFocusItem(), painter);
    EXPECT_EQ(focusedIndex(), 1);
    QTest::keyClick(m_window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedIndex(), 0);

    QTest::keyClick(m_window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil(
        [&] { return m_scope->modify().state().kind == ModifyAptState::Kind::SelectedAptState; }));
    EXPECT_EQ(m_scope->modify().state().appointment->id.value_or(QString()), first.aptId);

    // Past the last card the focus moves on.
    painter->forceActiveFocus(Qt::TabFocusReason);
    const int count = group->childCount();
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(m_window, Qt::Key_Tab);
    }
    EXPECT_NE(m_window->activeFocusItem(), painter);
}

// A booking that changes in one column is laid out again there alone: the other columns'
// cards keep their rows and places, no slot's availability is read again, and the list
// keeps its rows (no reset).
TEST_F(DayGridView, AMergeInOneColumnLeavesTheOtherColumnsAsTheyWere) {
    load(QSize(1280, 800));
    DayGridModel* grid = m_scope->grid();
    findItem(m_window->contentItem(), QStringLiteral("dayGrid"))
        ->setProperty("contentY", 12 * 25);  // 09:00 at the top
    const QString mia = QStringLiteral("user-staff-1");
    const QString key = mia + QStringLiteral("|apt-37");
    const auto rows = [grid] {
        QHash<QString, QList<double>> out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QModelIndex at = grid->index(r);
            out.insert(grid->data(at, DayGridModel::Key).toString(),
                       {grid->data(at, DayGridModel::CardX).toDouble(),
                        grid->data(at, DayGridModel::CardY).toDouble(),
                        grid->data(at, DayGridModel::CardWidth).toDouble(),
                        grid->data(at, DayGridModel::CardHeight).toDouble()});
        }
        return out;
    };
    const auto availability = [grid] {
        QList<bool> out;
        for (int c = 0; c < grid->columnCount(); ++c) {
            for (int slot = 0; slot < 76; ++slot) {
                out.append(grid->available(c, slot));
            }
        }
        return out;
    };
    ASSERT_TRUE(waitUntil([&] { return rows().contains(key); }));
    const QHash<QString, QList<double>> before = rows();
    const QList<bool> freeBefore = availability();
    const std::optional<AppointmentModel> booking =
        grid->appointment(mia, QStringLiteral("apt-37"));
    ASSERT_TRUE(booking.has_value());

    QSignalSpy reset(grid, &QAbstractItemModel::modelReset);
    QSignalSpy changed(grid, &QAbstractItemModel::dataChanged);
    QSignalSpy hours(grid, &DayGridModel::availabilityChanged);
    AppointmentModel longer = *booking;
    longer.toDate = booking->tDate()->addSecs(15 * 60).toUTC().toString(Qt::ISODateWithMs);
    // As another desk's change arrives: nothing is selected, the side panel stays shut.
    EventBusManager::eventBus().fire(FirebaseAptEvent{{longer}});
    ASSERT_TRUE(
        waitUntil([&] { return rows().value(key).value(3) == before.value(key).value(3) + 25; }));

    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(hours.size(), 0);
    EXPECT_EQ(availability(), freeBefore);
    for (const QList<QVariant>& change : changed) {
        const QModelIndex at = change.at(0).value<QModelIndex>();
        EXPECT_EQ(grid->data(at, DayGridModel::StaffId).toString(), mia);
    }
    const QHash<QString, QList<double>> after = rows();
    int others = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!it.key().startsWith(mia + QLatin1Char('|'))) {
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
            ++others;
        }
    }
    EXPECT_GT(others, 0);
}

// Cards too narrow for their texts in two columns: a booking that changes in one of them
// has that column's painted cards drawn again, and the other column's stay drawn as they
// were, pixel for pixel.
TEST_F(DayGridView, AMergeRedrawsThePaintedCardsOfItsColumnAlone) {
    busyHour({QStringLiteral("apt-43")});
    DayGridModel* grid = m_scope->grid();
    QQuickItem* painter = cardPainter();
    ASSERT_NE(painter, nullptr);
    int mia = -1;
    int other = -1;
    for (int c = 0; c < grid->columnCount(); ++c) {
        mia = grid->columnStaffId(c) == QStringLiteral("user-staff-1") ? c : mia;
        other = grid->columnStaffId(c) == QStringLiteral("user-staff-3") ? c : other;
    }
    ASSERT_GE(mia, 0);
    ASSERT_GE(other, 0);
    // What each column's layer draws, by column.
    const auto drawn = [&] {
        QHash<int, DayGridCardLayer::Content> out;
        for (const DayGridCardLayer* layer : painter->findChildren<DayGridCardLayer*>()) {
            if (!layer->content().cards.isEmpty()) {
                out.insert(grid->columnAt(layer->content().cards.first().box.center().x()),
                           layer->content());
            }
        }
        return out;
    };
    ASSERT_TRUE(waitUntil([&] { return drawn().contains(mia) && drawn().contains(other); }));
    auto* body = findItem(m_window->contentItem(), QStringLiteral("dayGrid"));
    const QPointF scroll(body->property("contentX").toDouble(),
                         body->property("contentY").toDouble());
    const auto onScreen = [&](const QPointF& gridPoint) {
        return body->mapToScene(gridPoint - scroll).toPoint();
    };
    const double w = grid->columnWidth();
    const QRect otherArea(onScreen(QPointF(other * w + 1, scroll.y())),
                          onScreen(QPointF((other + 1) * w - 1, scroll.y() + body->height() - 1)));
    const QHash<int, DayGridCardLayer::Content> before = drawn();
    const QImage shotBefore = m_window->grabWindow();

    const std::optional<AppointmentModel> booking =
        grid->appointment(grid->columnStaffId(mia), QStringLiteral("busy-3"));
    ASSERT_TRUE(booking.has_value());
    AppointmentModel longer = *booking;
    longer.toDate = booking->tDate()->addSecs(15 * 60).toUTC().toString(Qt::ISODateWithMs);
    EventBusManager::eventBus().fire(FirebaseAptEvent{{longer}});
    ASSERT_TRUE(waitUntil([&] { return drawn().value(mia) != before.value(mia); }));

    EXPECT_EQ(drawn().value(other), before.value(other));
    std::optional<DayGridModel::PaintedCard> card;
    for (const DayGridModel::PaintedCard& c : grid->paintedCards()) {
        card = c.aptId == QStringLiteral("busy-3") ? std::optional(c) : card;
    }
    ASSERT_TRUE(card.has_value());
    // Its last quarter-hour, new, is drawn; the other column is as it was.
    const QPoint end = onScreen(QPointF(card->box.center().x(), card->box.bottom() - 5));
    ASSERT_TRUE(waitUntil([&] { return m_window->grabWindow().pixelColor(end) == card->body; }));
    EXPECT_NE(shotBefore.pixelColor(end), card->body);
    EXPECT_EQ(m_window->grabWindow().copy(otherArea), shotBefore.copy(otherArea));
}

// A merge that adds a customer's second booking of the day numbers her cards again, while
// the column's other cards keep the looks they had.
TEST_F(DayGridView, AMergeNumbersTheCustomersCardsAgainAndKeepsTheOtherLooks) {
    load(QSize(1280, 800));
    DayGridModel* grid = m_scope->grid();
    findItem(m_window->contentItem(), QStringLiteral("dayGrid"))
        ->setProperty("contentY", 12 * 25);  // 09:00 at the top
    const QString mia = QStringLiteral("user-staff-1");
    const auto customerText = [grid](const QString& key) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->data(grid->index(r), DayGridModel::Key) == key) {
                return grid
                    ->data(grid->index(r),
                           int(DayGridModel::LookFirst) + AppointmentCard::CustomerTextRole)
                    .toString();
            }
        }
        return QString();
    };
    const QString first = mia + QStringLiteral("|apt-37");
    const QString next = mia + QStringLiteral("|apt-39");
    ASSERT_TRUE(
        waitUntil([&] { return !customerText(first).isEmpty() && !customerText(next).isEmpty(); }));
    const QString name = customerText(first);
    const QString nextText = customerText(next);

    // Sophia Johnson again at 12:30 with Mia.
    const std::optional<AppointmentModel> booking =
        grid->appointment(mia, QStringLiteral("apt-37"));
    ASSERT_TRUE(booking.has_value());
    AppointmentModel later = *booking;
    later.id = QStringLiteral("apt-37-later");
    later.appointmentId = QStringLiteral("grp-37-later");
    later.fromDate = booking->fDate()->addSecs(210 * 60).toUTC().toString(Qt::ISODateWithMs);
    later.toDate = booking->tDate()->addSecs(210 * 60).toUTC().toString(Qt::ISODateWithMs);
    EventBusManager::eventBus().fire(FirebaseAptEvent{{later}});

    EXPECT_TRUE(waitUntil([&] { return customerText(first) == QStringLiteral("(1/2) ") + name; }));
    EXPECT_EQ(customerText(mia + QStringLiteral("|apt-37-later")), QStringLiteral("(2/2) ") + name);
    EXPECT_EQ(customerText(next), nextText);
}

}  // namespace
