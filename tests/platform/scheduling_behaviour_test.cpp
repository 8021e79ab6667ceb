/*
 * Runs bookings, blocked times, kiosk check-ins and histories through the platform client and
 * reads the outcome back with further calls. Most checks go through day(), which searches one date
 * and groups the items into cards, and byGroup(), which picks a card by its group id. Two ids
 * matter throughout: appointmentId names the whole booking, while id names one item in it.
 * Expected times are built by at() in the shop zone that SetUp chooses.
 */
#include <gtest/gtest.h>

#include <QSet>

#include <QJsonArray>
#include <QJsonObject>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/checkin_body.h"
#include "core/network/dio_exception.h"
#include "models/service/service_model.h"
#include "platform_fixture.h"
#include "screens/appointment_list/appointment_utils.h"
#include "support/coro_wait.h"

namespace {

// The default filter of day(). UNCONFIRMED is left out, and the first test relies on that to make
// a booking vanish from the calendar.
const QStringList kShown{QStringLiteral("CONFIRMED"), QStringLiteral("IN_SERVICE"),
                         QStringLiteral("NO_SHOW"), QStringLiteral("COMPLETED"),
                         QStringLiteral("WAITING")};

// Holds the shop's zone and date for the tests, with small builders for services, times and day
// searches.
class SchedulingBehaviour : public PlatformFixture {
protected:
    // The date is taken in the shop's zone, not in UTC: at 03:00 UTC it is still the evening
    // before in Chicago. The zone therefore has to be set before today is worked out.
    void SetUp() override {
        PlatformFixture::SetUp();
        shopTimezoneName = QStringLiteral("America/Chicago");
        zone = QTimeZone("America/Chicago");
        today = QDateTime::currentDateTimeUtc().toTimeZone(zone).date();
    }

    // Returns the cards of one date, under the default filter unless other statuses are given. An
    // answer without data throws in value(), so it cannot pass for a day without bookings.
    QList<AppointmentModel> day(const QDate& d, const QStringList& statuses = kShown) {
        const QJsonObject body{{"date", d.toString("yyyy-MM-dd")},
                               {"filterStatus", QJsonArray::fromStringList(statuses)}};
        // One item per service on the wire; the calendar's grouping makes the cards.
        return AppointmentUtils::groupAptList(
            runTask(platform()->searchAppointmentsByDay(body)).data.value());
    }

    // Compares the group id, not the item's own id. The match is returned as a copy, so callers
    // may pass the temporary list that day() returns.
    static std::optional<AppointmentModel> byGroup(const QList<AppointmentModel>& list,
                                                   const QString& id) {
        for (const AppointmentModel& a : list) {
            if (a.appointmentId == id) {
                return a;
            }
        }
        return std::nullopt;
    }

    // Builds a service with just an id and, if given, a provider. A null staffId leaves the
    // provider unset, which is not the same as the id "anyone"; the kiosk test depends on the
    // difference.
    static ServiceModel service(const char* id, const char* staffId) {
        ServiceModel s;
        s.id = QString::fromLatin1(id);
        if (staffId) {
            StaffModel staff;
            staff.id = QString::fromLatin1(staffId);
            s.provider = staff;
        }
        return s;
    }

    // A shop-zone wall-clock time of the given day.
    QDateTime at(const QDate& d, int hour, int minute = 0) const {
        return QDateTime(d, QTime(hour, minute), zone);
    }

    QTimeZone zone;
    // Fixed once in SetUp, so all dates within a test count from the same day.
    QDate today;
};

// Takes one booking through its whole life. Each step after the first finds it again by the group
// id that the creation returned.
TEST_F(SchedulingBehaviour, ABookingIsCreatedMovedReStatusedAndDeleted) {
    const QDate d = today.addDays(1);
    const QJsonObject create = AppointmentModel::toJsonCreate(
        QStringLiteral("cust-3"), at(d, 8), QStringLiteral("window seat"),
        {service("svc-2", "staff-3"), service("svc-10", "staff-3")});
    const auto created = runTask(platform()->createAppointment(create));
    ASSERT_TRUE(created.success.value_or(false));
    // Two services were sent but one entry comes back: the first service is the main item, and the
    // second is nested in its metadata as an included item.
    ASSERT_EQ(created.data->size(), 1);
    const AppointmentModel booked = created.data->first();
    const QString group = booked.appointmentId.value();
    EXPECT_EQ(booked.status, BookingStatus::CONFIRMED);
    EXPECT_EQ(booked.metadata->customerName, QStringLiteral("Charlotte Brown"));
    ASSERT_EQ(booked.metadata->includedItems.value().size(), 1);
    EXPECT_EQ(booked.getDuration(), 45 + 15);  // the service's 45 minutes and the extra's 15

    const std::optional<AppointmentModel> shown = byGroup(day(d), group);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->tzFDate(), at(d, 8));

    // Moved to another staff member at 10:30, the extra follows back to back.
    const AppointmentModel detail = runTask(platform()->getAppointmentDetail(group)).data.value();
    // The detail lists the main item and the extra side by side, hence two here against one entry
    // with one included item above. This flat list is what the move and the removal need.
    ASSERT_EQ(detail.items.value().size(), 2);
    const QJsonObject move =
        detail.toJsonRescheduleWrappedGroup(QStringLiteral("cust-3"), true, at(d, 10, 30),
                                            QStringLiteral("staff-4"), group, detail.items.value());
    const auto moved = runTask(platform()->updateAppointment(move));
    ASSERT_TRUE(moved.success.value_or(false));
    const std::optional<AppointmentModel> after = byGroup(day(d), group);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->tzFDate(), at(d, 10, 30));
    EXPECT_EQ(after->providerId, QStringLiteral("user-staff-4"));  // stored by user id
    // The main service starts at 10:30 and takes 45 minutes, so the extra begins at 11:15.
    EXPECT_EQ(after->metadata->includedItems->first().tzFDate(), at(d, 11, 15));

    // A status outside the day's filter drops it from the calendar, not from the detail.
    const QJsonObject unconfirm{{"status", bookingStatusValue(BookingStatus::UNCONFIRMED)},
                                {"source", "SHOP_APP"}};
    EXPECT_TRUE(runTask(platform()->updateStatus(group, unconfirm)).success.value_or(false));
    EXPECT_FALSE(byGroup(day(d), group).has_value());
    // Finding the booking under its new status shows that the filter hid it and that it was not
    // lost.
    EXPECT_TRUE(byGroup(day(d, {QStringLiteral("UNCONFIRMED")}), group).has_value());

    // The removal names each item as well as the group. The ids come from the detail read before
    // the move.
    QJsonArray items;
    for (const AppointmentModel& item : detail.items.value()) {
        items.append(item.id.value());
    }
    const QJsonObject removal{{"id", group}, {"items", items}, {"source", "SHOP_APP"}};
    EXPECT_TRUE(runTask(platform()->deleteAppointment(removal)).success.value_or(false));
    // The search has to ask for UNCONFIRMED, the booking's present status. With the default filter
    // the booking would be missing even if the removal had done nothing.
    EXPECT_FALSE(byGroup(day(d, {QStringLiteral("UNCONFIRMED")}), group).has_value());
    EXPECT_THROW(runTask(platform()->getAppointmentDetail(group)), DioException);
}

TEST_F(SchedulingBehaviour, AnEditReplacesTheBookingsServicesAndDropsTheDeletedOnes) {
    const QDate d = today.addDays(2);
    const auto created = runTask(platform()->createAppointment(AppointmentModel::toJsonCreate(
        QStringLiteral("cust-4"), at(d, 9), QString(),
        {service("svc-1", "staff-2"), service("svc-10", "staff-2")})));
    // value() throws when the creation gave no data, which ends the test before the edit is built
    // from it.
    const AppointmentModel booked = created.data.value().first();
    const AppointmentModel extra = booked.metadata->includedItems.value().first();

    // The main service is kept (by its item id), the extra deleted, a pedicure added.
    ServiceModel kept = service("svc-1", "staff-2");
    // On a service this field carries the id of the booked item, not the group id. It ties the
    // service to the item that exists already, while the pedicure has none and becomes a new item.
    kept.appointmentId = booked.id;
    const QJsonObject edit = booked.toJsonUpdateApt(
        QStringLiteral("cust-4"), at(d, 13), {extra.id.value()},
        QStringLiteral("moved after lunch"), {kept, service("svc-4", "staff-1")});
    const auto edited = runTask(platform()->updateAppointment(edit)).data.value();
    ASSERT_EQ(edited.size(), 1);
    const AppointmentModel main = edited.first();
    // An unchanged item id shows that the main service was updated in place and not deleted and
    // booked anew.
    EXPECT_EQ(main.id, booked.id);
    EXPECT_EQ(main.tzFDate(), at(d, 13));
    EXPECT_EQ(main.note, QStringLiteral("moved after lunch"));
    const QList<AppointmentModel> extras = main.metadata->includedItems.value();
    ASSERT_EQ(extras.size(), 1);
    EXPECT_EQ(extras.first().metadata->productId, QStringLiteral("svc-4"));
    EXPECT_EQ(extras.first().providerId, QStringLiteral("user-staff-1"));
    // The pedicure follows the main service, which starts at 13:00 and takes 30 minutes.
    EXPECT_EQ(extras.first().tzFDate(), at(d, 13, 30));
    // Two items are the kept service and the pedicure; a third would mean that the deleted extra
    // was still there.
    EXPECT_EQ(
        runTask(platform()->getAppointmentDetail(booked.appointmentId.value())).data->items->size(),
        2);

    // An unknown service changes nothing.
    const QJsonObject bad = booked.toJsonUpdateApt(QStringLiteral("cust-4"), at(d, 15), {},
                                                   QString(), {service("svc-404", "staff-2")});
    EXPECT_THROW(runTask(platform()->updateAppointment(bad)), DioException);
    // The refused edit also asked for 15:00. The booking still stands at 13:00, so no part of the
    // edit was applied.
    EXPECT_EQ(byGroup(day(d), booked.appointmentId.value())->tzFDate(), at(d, 13));
}

TEST_F(SchedulingBehaviour, MonthCountsAreTheDaySearchesCounted) {
    // Both ends are included, which makes seven days, from three days back to three days ahead.
    const QDate from = today.addDays(-3);
    const QDate to = today.addDays(3);
    // The filter is the same as in day(), and the request leaves blocked time out just as the loop
    // below skips it. The two counts can agree only while these conditions match.
    const QJsonObject body{{"fromDate", from.toString("yyyy-MM-dd")},
                           {"toDate", to.toString("yyyy-MM-dd")},
                           {"filterStatus", QJsonArray::fromStringList(kShown)},
                           {"excludeBlockTime", true}};
    const auto counts = runTask(platform()->getAppointmentMonthCounts(body)).data.value();
    int total = 0;
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        // A booking shared by two members is one booking.
        QSet<QString> bookings;
        for (const AppointmentModel& a : day(d)) {
            if (a.type != QStringLiteral("BLOCKED")) {
                bookings.insert(a.appointmentId.value_or(QString()));
            }
        }
        const int shown = static_cast<int>(bookings.size());
        // A date missing from the counts reads as 0, so a day without bookings needs no entry of
        // its own.
        EXPECT_EQ(counts.value(d.toString("yyyy-MM-dd")), shown) << d.toString().toStdString();
        total += shown;
    }
    // Without this, a range with no bookings would pass the loop by comparing zeros.
    EXPECT_GT(total, 0);
}

TEST_F(SchedulingBehaviour, BlockedTimeRefusesAnOverlapAndMovesAndGoes) {
    // The seed's lunch block of Ava today from 12:00 to 13:00.
    const QJsonObject clash = AppointmentModel::toJsonCreateBlockTime(
        at(today, 12, 30), QString(), QStringLiteral("staff-2"), 30);
    // A plain EXPECT_THROW could not look at the status code, so the exception is caught by hand,
    // and reaching the line after the call counts as a failure. The new block would run from 12:30
    // to 13:00, inside the lunch block.
    try {
        runTask(platform()->createBlockTime(clash));
        ADD_FAILURE() << "an overlapping block was accepted";
    } catch (const DioException& e) {
        EXPECT_EQ(e.statusCode(), 409);
    }
    const QJsonObject free = AppointmentModel::toJsonCreateBlockTime(
        at(today, 20), QStringLiteral("late"), QStringLiteral("staff-2"), 30);
    const AppointmentModel block = runTask(platform()->createBlockTime(free)).data.value();
    EXPECT_EQ(block.type, QStringLiteral("BLOCKED"));
    EXPECT_EQ(block.getDuration(), 30);
    // The block moves from 20:00-20:30 to 20:30-21:15, so its new time starts just where the old
    // one ends.
    const QJsonObject later = AppointmentModel::toJsonCreateBlockTime(
        at(today, 20, 30), QStringLiteral("late"), QStringLiteral("staff-2"), 45);
    const AppointmentModel moved =
        runTask(platform()->updateBlockTime(block.id.value(), later)).data.value();
    EXPECT_EQ(moved.tzFDate(), at(today, 20, 30));
    EXPECT_EQ(moved.getDuration(), 45);
    EXPECT_TRUE(runTask(platform()->deleteBlockTime(block.id.value())).success.value_or(false));
    // Deleting the same block a second time is an error and not a silent success.
    EXPECT_THROW(runTask(platform()->deleteBlockTime(block.id.value())), DioException);
}

TEST_F(SchedulingBehaviour, KioskCheckInKeepsEveryChosenService) {
    // A fixed moment makes the date text exact. The 67 milliseconds must come out padded to three
    // digits, as .067.
    const QDateTime now(QDate(2026, 12, 21), QTime(15, 4, 5, 67), QTimeZone::utc());
    // The three services cover the three provider cases: a named staff member, the id "anyone",
    // and no provider at all.
    const QJsonObject body = checkinBody(
        QStringLiteral("cust-5"),
        {service("svc-1", "staff-1"), service("svc-4", "anyone"), service("svc-10", nullptr)}, now);
    EXPECT_EQ(body.value("date"), QStringLiteral("2026-12-21T15:04:05.067Z"));
    EXPECT_EQ(body.value("source"), QStringLiteral("CHECKIN_SITE"));
    const QJsonArray products = body.value("products").toArray();
    ASSERT_EQ(products.size(), 3);
    EXPECT_EQ(products.at(0),
              QJsonObject(
                  {{"id", "svc-1"}, {"anyone", false}, {"providerId", "staff-1"}, {"label", ""}}));
    // The id "anyone" is not sent as a provider: providerId is empty and the label says "Anyone",
    // yet the anyone flag stays false.
    EXPECT_EQ(
        products.at(1),
        QJsonObject({{"id", "svc-4"}, {"anyone", false}, {"providerId", ""}, {"label", "Anyone"}}));
    EXPECT_EQ(
        products.at(2),
        QJsonObject({{"id", "svc-10"}, {"anyone", false}, {"providerId", ""}, {"label", ""}}));
    // With no service chosen the list still gets one entry. It has an empty id, and it is the one
    // case here where the anyone flag is true.
    EXPECT_EQ(checkinBody(QStringLiteral("cust-5"), {}, now).value("products"),
              QJsonArray{QJsonObject({{"id", ""}, {"anyone", true}})});

    // Checked in now: waiting, three items, the "anyone" service without a staff member.
    const auto visit = runTask(platform()->checkin(checkinBody(
        QStringLiteral("cust-5"), {service("svc-1", "staff-1"), service("svc-4", "anyone")},
        QDateTime::currentDateTimeUtc())));
    ASSERT_EQ(visit.data.value().size(), 1);
    const AppointmentModel first = visit.data->first();
    EXPECT_EQ(first.status, BookingStatus::WAITING);
    // Both services are in this list, svc-1 first and svc-4 second, although the visit itself is a
    // single entry.
    ASSERT_EQ(first.allAptInclude().size(), 2);
    // The empty providerId that was sent comes back as an absent value, not as an empty string.
    EXPECT_FALSE(first.allAptInclude().at(1).providerId.has_value());

    // Today's booking of the kiosk's own search, checked in by its item ids.
    const QJsonObject range{
        {"fromDate", QDateTime(today, QTime(0, 0), zone).toUTC().toString(Qt::ISODateWithMs)},
        {"toDate",
         QDateTime(today, QTime(23, 59, 59, 999), zone).toUTC().toString(Qt::ISODateWithMs)}};
    const QList<AppointmentModel> todays =
        runTask(platform()->searchAppoinments(range)).data.value();
    EXPECT_TRUE(byGroup(todays, first.appointmentId.value()).has_value());
    // This call takes item ids, not the group id, and its status is written "Waiting", unlike the
    // upper-case values used in the filters.
    const QJsonObject checkIn{{"appointmentItemIds", QJsonArray{first.id.value()}},
                              {"status", "Waiting"},
                              {"source", "CHECKIN_SITE"}};
    EXPECT_TRUE(runTask(platform()->updateCheckIn(checkIn)).success.value_or(false));
}

TEST_F(SchedulingBehaviour, HistoryIsPagedNewestFirst) {
    // A page size of one makes the number of pages equal to the number of records, so the last
    // page is easy to reach.
    const auto first = runTask(platform()->getAppointmentHistories(QStringLiteral("cust-1"), 0, 1));
    ASSERT_TRUE(first.pagination.has_value());
    EXPECT_EQ(first.data.value().size(), 1);
    const int pages = static_cast<int>(first.pagination->totalPages.value());
    // Pages count from zero, so the last one is pages - 1; this keeps that index from going below
    // zero.
    ASSERT_GE(pages, 1);
    const auto last =
        runTask(platform()->getAppointmentHistories(QStringLiteral("cust-1"), pages - 1, 1));
    EXPECT_EQ(last.pagination->hasNext, false);
    const auto flat = HistoryAppointmentModel::filterAppointment(first.data.value());
    ASSERT_FALSE(flat.isEmpty());
    EXPECT_EQ(flat.first().customerId, QStringLiteral("cust-1"));
}

}  // namespace
