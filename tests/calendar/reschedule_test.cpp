/*
 * Checks what the calendar cubit does when a card is dropped on a new time or column: the change
 * shows locally, is sent to the local server as a PUT, and is kept or taken back by the answer.
 * Each test starts the fixture, takes a copy of one card, runs onReschedule with it and then reads
 * the cubit's state, the server's request list and the recorded dialogs. Waits poll that shared
 * state, since a reply can land after the call.
 */
#include <gtest/gtest.h>

#include "calendar/calendar_support.h"
#include "core/base/error_dialog_presenter.h"
#include "support/coro_wait.h"
#include "utils/date_time_utils.h"

namespace {

class Dialogs : public ErrorDialogPresenter {
public:
    void showOkDialog(const QString& message) override { shown.append(message); }
    QStringList shown;
};

class Reschedule : public CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        ErrorDialogPresenter::install(&m_dialogs);
    }
    // The presenter is reached through a plain installed pointer, so it must be withdrawn before
    // m_dialogs dies with the fixture, or later tests would call into a dead object.
    void TearDown() override {
        ErrorDialogPresenter::install(nullptr);
        CalendarFixture::TearDown();
    }
    // Returns a copy, so a card taken before a move still holds the old time and staff to compare
    // with. A miss fails the test without stopping it, even when it happens inside a polling wait.
    AppointmentModel card(const QString& id) const {
        for (const auto& day : m_cubit->state().visibleDays) {
            for (const AppointmentModel& a : day) {
                if (a.id == id) {
                    return a;
                }
            }
        }
        ADD_FAILURE() << "no card " << id.toStdString();
        return {};
    }
    QDateTime today(int hour, int minute) const {
        const QDate d = m_day->state().date.date();  // the shop's day, as a wall-clock value
        return DateTimeUtils::dateWithTzDateTime(QDateTime(d, QTime(hour, minute)));
    }
    int puts() const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.method == "PUT" &&
                 r.path == QStringLiteral("/scheduling/v3/scheduling/appointments");
        }
        return n;
    }
    Dialogs m_dialogs;
};

TEST_F(Reschedule, AConfirmedMoveStaysInItsNewColumn) {
    start();
    const AppointmentModel apt = card(QStringLiteral("apt-39"));  // Mia 14:30
    const auto counts = m_cubit->state().monthCounts;
    runTask(m_cubit->onReschedule(today(10, 0), true, QStringLiteral("user-staff-3"), apt));
    // The request count is tested first, so the card is looked up only once the PUT has arrived.
    ASSERT_TRUE(waitUntil(
        [&] { return puts() == 1 && card("apt-39").metadata->providerId == "user-staff-3"; }));
    const AppointmentModel moved = card(QStringLiteral("apt-39"));
    EXPECT_EQ(moved.providerId, QStringLiteral("user-staff-3"));
    EXPECT_TRUE(idsOf(*m_cubit->state().getStaff(QStringLiteral("user-staff-3"))->appointments)
                    .contains(QStringLiteral("apt-39")));
    EXPECT_EQ(DateTimeUtils::strToDateWithTz(*moved.fromDate).time(), QTime(10, 0));
    EXPECT_EQ(m_cubit->state().monthCounts, counts);
    EXPECT_TRUE(m_dialogs.shown.isEmpty());
    // Reloaded from the stand-in, the booking is in the new member's column.
    runTask(m_cubit->loadDay(m_day->state().date));
    const auto column = m_cubit->state().getStaff(QStringLiteral("user-staff-3"));
    ASSERT_TRUE(column);
    EXPECT_TRUE(idsOf(*column->appointments).contains(QStringLiteral("apt-39")));
}

TEST_F(Reschedule, ARefusedMovePutsTheCardBackAndSaysWhy) {
    start();
    const AppointmentModel apt = card(QStringLiteral("apt-39"));
    const auto counts = m_cubit->state().monthCounts;
    // Onto Noah's blocked time at 12:00: the stand-in answers 409 without a message.
    runTask(m_cubit->onReschedule(today(12, 0), false, QStringLiteral("user-staff-2"), apt));
    // Only the dialog is waited for, so the card must already be back in place when it appears.
    ASSERT_TRUE(waitUntil([&] { return !m_dialogs.shown.isEmpty(); }));
    EXPECT_EQ(m_dialogs.shown, QStringList{"This action conflicts with the current state."});
    EXPECT_EQ(card(QStringLiteral("apt-39")).fromDate, apt.fromDate);
    EXPECT_EQ(card(QStringLiteral("apt-39")).providerId, apt.providerId);
    EXPECT_EQ(m_cubit->state().monthCounts, counts);
    EXPECT_TRUE(hasLog(QStringLiteral("reschedule appointment failed")));
}

TEST_F(Reschedule, NoGroupOrNoDataSendsNothing) {
    start();
    AppointmentModel apt = card(QStringLiteral("apt-39"));
    // A group read that answers without data: card back, the answer's message shown.
    m_server->failures().add({"GET",
                              QStringLiteral("/scheduling/v3/scheduling/appointments/grp-39"), 1, 0,
                              0, false, QByteArray(R"({"success":false,"message":"Locked"})")});
    runTask(m_cubit->onReschedule(today(10, 0), false, QStringLiteral("user-staff-1"), apt));
    EXPECT_EQ(m_dialogs.shown, QStringList{"Locked"});
    EXPECT_EQ(card(QStringLiteral("apt-39")).fromDate, apt.fromDate);
    // Without a group id the move is shown and taken back at once.
    apt.appointmentId.reset();
    runTask(m_cubit->onReschedule(today(10, 0), false, QStringLiteral("user-staff-1"), apt));
    EXPECT_EQ(card(QStringLiteral("apt-39")).fromDate, apt.fromDate);
    // Counts over both attempts above, the failed group read and the missing group id.
    EXPECT_EQ(puts(), 0);
}

}  // namespace
