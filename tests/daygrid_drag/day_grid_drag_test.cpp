#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimeZone>

#include "constants/data_constants.h"
#include "core/storage/preference_keys.h"
#include "local_store.h"
#include "screens/appointment/cubit/pick_time_to_creating_apt_cubit.h"
#include "screens/appointment/cubit/timeslots_cubit.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/appointment_preview_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/appointment_list/widgets/day_grid_gestures.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "screens/appointment_list/widgets/day_grid_scroll.h"
#include "support/model_tester.h"
#include "support/page_fixture.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"
#include "utils/date_time_utils.h"

namespace {

// A Wednesday, when the whole demo team works; the device clock stands at 08:00 there.
const QDate kDay(2030, 6, 5);

// The calendar tab's day grid, under the dialog layer.
const WindowLayers kLayers{.content = R"(
        CalendarTabScope { id: scope }
        TimeslotView2 { id: view; anchors.fill: parent; grid: scope.grid })",
                           .dialogBackdrop = "view"};

// The day grid of the calendar tab on an offscreen window with the dialog layer, over the
// stand-in's demo shop signed in as its owner.
class DayGridDrag : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        const QTimeZone chicago("America/Chicago");
        AppClock::setSource(
            [chicago] { return QDateTime(kDay, QTime(8, 0), chicago).toLocalTime(); });
        useDemoDay();
        prefs()->setString(QStringLiteral("shopId"), QStringLiteral("shop-demo-1"));
        StaffRepo::ins().clearCache();
    }
    // The seed's appointments placed around the pinned day.
    void useDemoDay() {
        m_server->store().collection(QStringLiteral("appointments")) =
            LocalStore::demo(kDay).collection(QStringLiteral("appointments"));
    }
    void TearDown() override {
        m_gridChecked.reset();
        closeWindow();
        DataConstants::clear();
        AppClock::setSource({});
        StaffRepo::ins().clearCache();
        PageFixture::TearDown();
    }

    void load(QSize size) {
        ASSERT_TRUE(loadWindow(rootDocument(kLayers), size));
        m_scope = m_window->findChild<CalendarTabScope*>();
        ASSERT_NE(m_scope, nullptr);
        m_gridChecked = std::make_unique<ModelTester>(&grid());
        ASSERT_TRUE(waitUntil([this] { return grid().rowCount() > 0; }));
        ASSERT_EQ(grid().columnStaffId(2), QStringLiteral("user-staff-1"));
        m_body = find(QStringLiteral("dayGrid"));
        ASSERT_NE(m_body, nullptr);
        // After the grid's own first scroll to the working hours.
        ASSERT_TRUE(waitUntil([this] { return grid().openingY() >= 0; }));
    }

    DayGridModel& grid() const { return *m_scope->grid(); }
    DayGridGestures& gestures() const { return *grid().gestures(); }
    void scrollTo(double y) {
        m_body->setProperty("contentY", y);
        QCoreApplication::processEvents();
    }
    // The window point in the middle of a column's slot.
    QPoint at(int column, int slot, double dy = 12) const {
        const double w = grid().columnWidth();
        const QPointF local(column * w + w / 2 - m_body->property("contentX").toDouble(),
                            slot * 25 + dy - m_body->property("contentY").toDouble());
        return m_body->mapToScene(local).toPoint();
    }
    // Moves the held pointer in small steps, as a hand would.
    void dragTo(QPoint from, QPoint to) {
        for (int i = 1; i <= 8; ++i) {
            QTest::mouseMove(m_window, from + (to - from) * i / 8);
            QCoreApplication::processEvents();
        }
    }
    void pause() { spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20); }
    QList<AppointmentModel> column(const QString& staffId) const {
        return m_scope->list().state().aptsForStaffDay(staffId, grid().selectedDay());
    }
    bool inColumn(const QString& staffId, const QString& aptId) const {
        for (const AppointmentModel& a : column(staffId)) {
            if (a.id == aptId) {
                return true;
            }
        }
        return false;
    }
    int puts() const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.method == "PUT" &&
                 r.path == QStringLiteral("/scheduling/v3/scheduling/appointments");
        }
        return n;
    }
    const LocalRequest* lastPut() const {
        for (auto it = m_server->requests().crbegin(); it != m_server->requests().crend(); ++it) {
            if (it->method == "PUT") {
                return &*it;
            }
        }
        return nullptr;
    }
    // Long-presses a card, carries it to another slot and lets go.
    void carry(QPoint from, QPoint to) {
        QTest::mousePress(m_window, Qt::LeftButton, {}, from);
        ASSERT_TRUE(waitUntil([this] { return m_scope->slots().state().selectedApt.has_value(); }));
        dragTo(from, to);
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, to);
        QCoreApplication::processEvents();
    }

    CalendarTabScope* m_scope = nullptr;
    std::unique_ptr<ModelTester> m_gridChecked;
    QQuickItem* m_body = nullptr;
};

TEST_F(DayGridDrag, ACardCarriedToAnotherColumnMovesThereOnceConfirmedAndStaysAfterARefresh) {
    load(QSize(1280, 800));
    const QString target = grid().columnStaffId(3);
    ASSERT_FALSE(StaffRepo::isAnyoneId(target));
    ASSERT_TRUE(grid().available(3, 20));  // 11:00
    scrollTo(12 * 25);                     // 09:00 at the top

    // Mia's 14:30 card (slot 34), held and carried to 11:00 in the next column.
    QTest::mousePress(m_window, Qt::LeftButton, {}, at(2, 35));
    ASSERT_TRUE(waitUntil([this] { return m_scope->slots().state().selectedApt.has_value(); }));
    EXPECT_EQ(m_scope->slots().state().selectedApt->id, QStringLiteral("apt-39"));
    EXPECT_EQ(grid().liftedKey(), QStringLiteral("user-staff-1|apt-39"));
    dragTo(at(2, 35), at(3, 20));
    // The card follows as a preview in the entered column; its badge shows the new start.
    EXPECT_EQ(grid().liftedCard().value("cardX").toDouble(), 3 * grid().columnWidth());
    EXPECT_EQ(grid().liftedCard().value("cardY").toDouble(), 20 * 25);
    ASSERT_FALSE(grid().badges().isEmpty());
    EXPECT_EQ(grid().badges().first().toMap().value("text"), QStringLiteral("11:00"));
    shot(QStringLiteral("daygrid_lifted_tablet"));
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, at(3, 20));

    ASSERT_TRUE(waitUntil([this] { return find(QStringLiteral("confirmReschedule")) != nullptr; }));
    EXPECT_EQ(find(QStringLiteral("confirmReschedule"))->width(), 400);
    const QString from = textOf(QStringLiteral("rescheduleFrom"));
    const QString to = textOf(QStringLiteral("rescheduleTo"));
    EXPECT_EQ(from, QStringLiteral("Staff: Mia\nWed 05 Jun 2030, 02:30 PM"));
    EXPECT_TRUE(to.startsWith(QStringLiteral("Staff: "))) << to.toStdString();
    EXPECT_TRUE(to.endsWith(QStringLiteral("\nWed 05 Jun 2030, 11:00 AM"))) << to.toStdString();
    shot(QStringLiteral("daygrid_confirm_tablet"));
    EXPECT_EQ(puts(), 0);

    // From the keyboard: the question opens on its first control, "Send notification";
    // Space ticks it, Return confirms.
    ASSERT_TRUE(waitUntil(
        [this] { return find(QStringLiteral("rescheduleNotifyToggle"))->hasActiveFocus(); }));
    QTest::keyClick(m_window, Qt::Key_Space);
    QTest::keyClick(m_window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return puts() == 1 && inColumn(target, "apt-39"); }));
    EXPECT_FALSE(inColumn(QStringLiteral("user-staff-1"), QStringLiteral("apt-39")));
    EXPECT_TRUE(bodyJson(*lastPut()).toObject().value("isReminderSMS").toBool());
    EXPECT_FALSE(m_scope->slots().state().selectedApt.has_value());
    EXPECT_TRUE(grid().liftedKey().isEmpty());
    EXPECT_TRUE(waitUntil([this] { return find(QStringLiteral("confirmReschedule")) == nullptr; }));

    // Pulled down past the top of the grid (from an "Anyone" lane, which takes no pick),
    // the day reloads from the stand-in and the booking is still in its new column.
    scrollTo(0);
    const int reloadsBefore = static_cast<int>(m_server->requests().size());
    const QPoint top = at(0, 1);
    QTest::mousePress(m_window, Qt::LeftButton, {}, top);
    for (int i = 1; i <= 12; ++i) {
        QTest::mouseMove(m_window, top + QPoint(0, i * 15));
        QTest::qWait(10);
    }
    EXPECT_GE(grid().scroll()->pullDistance(), DayGridScroll::kPullTrigger);
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, top + QPoint(0, 180));
    ASSERT_TRUE(waitUntil([&] {
        return m_server->requests().size() > reloadsBefore && !grid().scroll()->refreshing();
    }));
    EXPECT_TRUE(inColumn(target, QStringLiteral("apt-39")));
    EXPECT_FALSE(inColumn(QStringLiteral("user-staff-1"), QStringLiteral("apt-39")));
}

// Mia works 09:00-19:00 every day. A day with the same columns as the day before still
// reads its own hours: her free time is white, a card dropped there asks to reschedule
// and a tap picks it.
TEST_F(DayGridDrag, FreeTimeFollowsEachDaysHoursWhenTheColumnsStayTheSame) {
    load(QSize(390, 844));
    DayGridGestures& g = gestures();
    g.setLiftDelay(1);
    const double w = grid().columnWidth();
    const auto x = [w](int column) { return column * w + w / 2; };
    const auto y = [](int slot) { return slot * 25 + 12.0; };
    QSignalSpy handed(&g, &DayGridGestures::pickHandedOver);
    QSignalSpy proposed(&g, &DayGridGestures::rescheduleProposed);
    const auto columns = [this] {
        QStringList ids;
        for (int c = 0; c < grid().columnCount(); ++c) {
            ids.append(grid().columnStaffId(c));
        }
        return ids;
    };
    QStringList before = columns();
    int checked = 0;
    int dropped = 0;
    for (int offset = 1; offset <= 6; ++offset) {
        const QDate day = kDay.addDays(offset);
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        m_scope->day()->onChanged(QDateTime(day, QTime(9, 0)));
        ASSERT_TRUE(waitUntil([&] {
            return grid().selectedDay().date() == day &&
                   m_scope->list().state().loadingDays.isEmpty() &&
                   StaffRepo::ins().isDayLoaded(day.toString(Qt::ISODate));
        }));
        QCoreApplication::processEvents();
        const QStringList now = columns();
        const int mia = static_cast<int>(now.indexOf(QStringLiteral("user-staff-1")));
        ASSERT_GE(mia, 0);
        EXPECT_FALSE(grid().available(mia, 11));  // 08:45
        EXPECT_TRUE(grid().available(mia, 12));   // 09:00
        EXPECT_TRUE(grid().available(mia, 51));   // 18:45
        EXPECT_FALSE(grid().available(mia, 52));  // 19:00
        // Every working member's column is white from her start to her end.
        int working = 0;
        for (const StaffModel& member : grid().staffs()) {
            const int c = static_cast<int>(now.indexOf(member.staffId().value_or(QString())));
            for (const WorkingHoursModel& h :
                 member.workingHours.value_or(QList<WorkingHoursModel>{})) {
                if (StaffRepo::shopDayOf(h.date) != day || StaffRepo::isAnyoneId(member.id)) {
                    continue;
                }
                SCOPED_TRACE(member.firstName.value_or(QString()).toStdString());
                ++working;
                const int first =
                    (h.startHour.value_or(0) - 6) * 4 + h.startMinute.value_or(0) / 15;
                const int last = (h.endHour.value_or(0) - 6) * 4 + h.endMinute.value_or(0) / 15 - 1;
                EXPECT_FALSE(grid().available(c, first - 1));
                EXPECT_TRUE(grid().available(c, first));
                EXPECT_TRUE(grid().available(c, last));
                EXPECT_FALSE(grid().available(c, last + 1));
            }
        }
        EXPECT_GE(working, 1);
        if (now != before) {
            before = now;
            continue;
        }
        ++checked;
        int free = -1;
        int carded = -1;
        for (int slot = 12; slot <= 51; ++slot) {
            const bool card = grid().cardAt(x(mia), y(slot)).has_value();
            free = free < 0 && !card ? slot : free;
            carded = carded < 0 && card ? slot : carded;
        }
        ASSERT_GE(free, 0);

        // One of her cards carried onto a free quarter asks to reschedule.
        if (carded >= 0) {
            proposed.clear();
            g.press(x(mia), y(carded));
            ASSERT_TRUE(
                waitUntil([this] { return m_scope->slots().state().selectedApt.has_value(); }));
            g.move(x(mia), y(free));
            EXPECT_EQ(m_scope->slots().state().draggingItem->slots.first().id, free);
            g.release(x(mia), y(free));
            ASSERT_EQ(proposed.size(), 1);
            ++dropped;
            ASSERT_TRUE(
                waitUntil([this] { return find(QStringLiteral("rescheduleCancel")) != nullptr; }));
            ASSERT_TRUE(tap(QStringLiteral("rescheduleCancel")));
            ASSERT_TRUE(
                waitUntil([this] { return !m_scope->slots().state().selectedApt.has_value(); }));
        }

        // The free quarter is picked by a tap.
        handed.clear();
        pause();
        g.press(x(mia), y(free));
        g.release(x(mia), y(free));
        ASSERT_EQ(handed.size(), 1);
        EXPECT_EQ(handed.first().at(0).toString(), QStringLiteral("user-staff-1"));
        EXPECT_EQ(handed.first().at(1).toDateTime().time(), QTime(6 + free / 4, free % 4 * 15));
        pause();
    }
    // The demo week has such days, and on them her cards too.
    EXPECT_GE(checked, 1);
    EXPECT_GE(dropped, 1);
    EXPECT_EQ(puts(), 0);
}

TEST_F(DayGridDrag, ADragDownLengthensThePickAndATabletKeepsItsOutlineAndBadges) {
    load(QSize(1280, 800));
    scrollTo(12 * 25);
    QSignalSpy handed(&gestures(), &DayGridGestures::pickHandedOver);
    // 10:15 in Mia's column (slot 17), dragged down into the 11:00 slot (20).
    QTest::mousePress(m_window, Qt::LeftButton, {}, at(2, 17));
    dragTo(at(2, 17), at(2, 20));
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, at(2, 20));
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().at(0).toString(), QStringLiteral("user-staff-1"));
    EXPECT_EQ(handed.first().at(1).toDateTime().time(), QTime(10, 15));
    EXPECT_EQ(handed.first().at(2).toInt(), 60);
    EXPECT_EQ(m_scope->modify().state().kind, ModifyAptState::Kind::SelectedStaffState);
    EXPECT_EQ(m_scope->modify().state().totalTime, 60);
    // The tablet keeps the range beside the booking form, with its start and end badges.
    ASSERT_EQ(m_scope->pick().state().selectedSlots.size(), 4);
    QStringList badges;
    for (const QVariant& b : grid().badges()) {
        badges.append(b.toMap().value("text").toString());
    }
    EXPECT_EQ(badges, (QStringList{"10:15", "11:15"}));
    QQuickItem* outline = find(QStringLiteral("pickOutline"));
    EXPECT_TRUE(outline->isVisible());
    shot(QStringLiteral("daygrid_pick_tablet"));

    // The grid narrowed beside the booking form: the outline stays on Mia's column.
    const double wide = grid().columnWidth();
    grid().setWindowWidth(800);
    ASSERT_LT(grid().columnWidth(), wide);
    EXPECT_DOUBLE_EQ(outline->x(), 2 * grid().columnWidth());
    EXPECT_DOUBLE_EQ(outline->width(), grid().columnWidth());
}

TEST_F(DayGridDrag, APhonePickIsClearedOnceHandedOverAndAnAnyoneLaneTakesNoPick) {
    load(QSize(390, 844));
    EXPECT_EQ(grid().columnWidth(), 100);
    scrollTo(12 * 25);
    QSignalSpy handed(&gestures(), &DayGridGestures::pickHandedOver);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, at(2, 18));  // 10:30
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().at(1).toDateTime().time(), QTime(10, 30));
    EXPECT_EQ(handed.first().at(2).toInt(), 15);
    EXPECT_TRUE(m_scope->pick().state().isEmpty());
    pause();
    QTest::mouseClick(m_window, Qt::LeftButton, {}, at(0, 18));
    EXPECT_EQ(handed.size(), 1);
    EXPECT_TRUE(m_scope->pick().state().isEmpty());
    shot(QStringLiteral("daygrid_phone"));
}

TEST_F(DayGridDrag, AReadOnlySessionNeitherPicksNorLiftsButACardTapSelects) {
    prefs()->setBool(PrefKeys::isReadOnly, true);
    load(QSize(1280, 800));
    scrollTo(12 * 25);
    QSignalSpy handed(&gestures(), &DayGridGestures::pickHandedOver);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, at(2, 18));
    EXPECT_EQ(handed.size(), 0);
    EXPECT_TRUE(m_scope->pick().state().isEmpty());
    // Held past the lift time, the card stays put; letting go selects it.
    pause();
    QTest::mousePress(m_window, Qt::LeftButton, {}, at(2, 13));
    spinFor(DayGridGestures::kLiftDelayMs + 150);
    EXPECT_FALSE(m_scope->slots().state().selectedApt.has_value());
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, at(2, 13));
    ASSERT_TRUE(waitUntil([this] {
        return m_scope->modify().state().kind == ModifyAptState::Kind::SelectedAptState;
    }));
    EXPECT_EQ(m_scope->modify().state().appointment->id, QStringLiteral("apt-37"));
    EXPECT_EQ(grid().selectedAptId(), QStringLiteral("apt-37"));
}

// The controller's own rules, fed with pointer reports in grid pixels.
TEST_F(DayGridDrag, ControllerRules) {
    load(QSize(1280, 800));
    DayGridGestures& g = gestures();
    const double w = grid().columnWidth();
    const auto x = [w](int column) { return column * w + w / 2; };
    const auto y = [](int slot) { return slot * 25 + 12.0; };
    QSignalSpy proposed(&g, &DayGridGestures::rescheduleProposed);

    // A pick entered in another column extends its row in its own column.
    g.press(x(2), y(18));
    g.move(x(3), y(20));
    EXPECT_EQ(m_scope->pick().state().staffId, QStringLiteral("user-staff-1"));
    EXPECT_EQ(m_scope->pick().state().selectedSlots.size(), 3);
    g.release(x(3), y(20));
    m_scope->pick().clear();

    // Lifted and released without a move: the card's own start, same column (no "Staff: ").
    g.setLiftDelay(1);
    g.press(x(2), y(35));
    ASSERT_TRUE(waitUntil([this] { return m_scope->slots().state().selectedApt.has_value(); }));
    g.release(x(2), y(35));
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_EQ(proposed.first().at(1).toString(), QStringLiteral("Wed 05 Jun 2030, 02:30 PM"));
    // A second end report while the dialog asks does nothing.
    g.endCardDrag();
    EXPECT_EQ(proposed.size(), 1);
    ASSERT_TRUE(waitUntil([this] { return find(QStringLiteral("rescheduleCancel")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("rescheduleCancel")));
    ASSERT_TRUE(waitUntil([this] { return !m_scope->slots().state().selectedApt.has_value(); }));
    EXPECT_EQ(puts(), 0);

    // Over grey slots the preview stays at the last free slot entered.
    int grey = -1;
    for (int s = 0; s < 76 && grey < 0; ++s) {
        grey = grid().available(2, s) ? -1 : s;
    }
    ASSERT_GE(grey, 0);
    g.press(x(2), y(35));
    ASSERT_TRUE(waitUntil([this] { return m_scope->slots().state().selectedApt.has_value(); }));
    g.move(x(2), y(30));
    g.move(x(2), y(grey));
    EXPECT_EQ(m_scope->slots().state().draggingItem->slots.first().id, 30);
    // An "Anyone" lane is no target either.
    g.move(x(0), y(30));
    EXPECT_EQ(m_scope->slots().state().draggingItem->staffId, QStringLiteral("user-staff-1"));
    g.release(x(0), y(30));
    ASSERT_EQ(proposed.size(), 2);
    EXPECT_TRUE(proposed.last().at(1).toString().endsWith(", 01:30 PM"));
    ASSERT_TRUE(waitUntil([this] { return find(QStringLiteral("rescheduleCancel")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("rescheduleCancel")));
    ASSERT_TRUE(waitUntil([this] { return !m_scope->slots().state().selectedApt.has_value(); }));
    EXPECT_EQ(g.hoverCount(), 0);
}

TEST_F(DayGridDrag, AnAppointmentWithoutSlotsEndsItsDragWithoutADialog) {
    // Mia's 09:00 booking made five minutes long: its start and end round to one quarter.
    for (QJsonValueRef v : m_server->store().collection(QStringLiteral("appointments"))) {
        QJsonObject apt = v.toObject();
        if (apt.value("id") == QStringLiteral("apt-37")) {
            const QDateTime from =
                QDateTime::fromString(apt.value("fromDate").toString(), Qt::ISODate);
            apt.insert("toDate", from.addSecs(5 * 60).toString(Qt::ISODate));
            v = apt;
        }
    }
    load(QSize(1280, 800));
    DayGridGestures& g = gestures();
    g.setLiftDelay(1);
    QSignalSpy proposed(&g, &DayGridGestures::rescheduleProposed);
    const double w = grid().columnWidth();
    const auto card = grid().cardAt(2 * w + 10, 12 * 25 + 2);
    ASSERT_TRUE(card);
    ASSERT_EQ(card->aptId, QStringLiteral("apt-37"));
    g.press(2 * w + 10, 12 * 25 + 2);
    ASSERT_TRUE(waitUntil([this] { return m_scope->slots().state().selectedApt.has_value(); }));
    EXPECT_TRUE(m_scope->slots().state().draggingItem->slots.isEmpty());
    g.release(2 * w + 10, 12 * 25 + 2);
    EXPECT_EQ(proposed.size(), 0);
    EXPECT_FALSE(m_scope->slots().state().selectedApt.has_value());
    EXPECT_EQ(find(QStringLiteral("confirmReschedule")), nullptr);
}

// "Reschedule" is an edit of the booking: a read-only session or a staff login without
// the edit right sends nothing, and the card stays.
TEST_F(DayGridDrag, ARefusedGateSendsNothing) {
    struct Case {
        const char* name;
        bool readOnly;
        const char* staffId;  // a staff login on a phone with the shop's passcode on
        int puts;
    };
    const Case cases[] = {
        {"read-only", true, nullptr, 0},
        {"staff without the edit right", false, "staff-2", 0},
        {"staff with the edit right", false, "staff-1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server->clearRequests();
        load(QSize(390, 844));
        DayGridGestures& g = gestures();
        g.setLiftDelay(1);
        const double w = grid().columnWidth();
        g.press(2 * w + 50, 35 * 25 + 12);
        ASSERT_TRUE(waitUntil([this] { return m_scope->slots().state().selectedApt.has_value(); }));
        g.move(3 * w + 50, 20 * 25 + 12);
        g.release(3 * w + 50, 20 * 25 + 12);
        ASSERT_TRUE(
            waitUntil([this] { return find(QStringLiteral("confirmReschedule")) != nullptr; }));
        EXPECT_EQ(find(QStringLiteral("confirmReschedule"))->width(), 350);
        // The session changes while the question is open.
        if (c.readOnly) {
            prefs()->setBool(PrefKeys::isReadOnly, true);
        }
        if (c.staffId) {
            DataConstants::role = QStringLiteral("Staff");
            prefs()->setString(PrefKeys::staffId, QString::fromLatin1(c.staffId));
            DataConstants::shopMetdata.isPasscodeEnabled = true;
        }
        ASSERT_TRUE(tap(QStringLiteral("rescheduleConfirm")));
        if (c.puts == 0) {
            spinFor(300);
            EXPECT_EQ(puts(), 0);
            EXPECT_TRUE(inColumn(QStringLiteral("user-staff-1"), QStringLiteral("apt-39")));
        } else {
            EXPECT_TRUE(waitUntil([this] { return puts() == 1; }));
        }
        closeWindow();
        prefs()->setBool(PrefKeys::isReadOnly, false);
        DataConstants::clear();
        useDemoDay();
        StaffRepo::ins().clearCache();
    }
}

}  // namespace
