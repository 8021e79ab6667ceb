#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTimeZone>

#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "models/base/record_shop_time.h"
#include "screens/create_appointment/cubit/create_appointment_cubit.h"
#include "screens/create_appointment/cubit/service_change_diff.h"
#include "support/booking_fixture.h"
#include "support/lost_answer.h"
#include "support/short_receive_timeout.h"
#include "support/wait_until.h"

namespace {

// Creating posts to this path and editing puts to it; the read-back after a lost answer uses the
// same path with /search-day added.
const QString kAppointments = QStringLiteral("/scheduling/v3/scheduling/appointments");

StaffModel staffOf(const QString& id, const QString& name) {
    StaffModel staff;
    staff.id = id;
    staff.firstName = name;
    staff.fullName = name;
    return staff;
}

CustomerModel customerOf(const QString& id) {
    CustomerModel customer;
    customer.userId = id;
    customer.fullName = QStringLiteral("Sophia Johnson");
    return customer;
}

ServiceModel serviceOf(const QString& id, const QString& name, double minutes) {
    ServiceModel service;
    service.id = id;
    service.name = name;
    ProductMetadata meta;
    meta.time = minutes;
    service.metadata = meta;
    return service;
}

// Builds one stored item of a booking. Items given the same group share an appointmentId and so
// form one booking, even when their staff differ.
QJsonObject itemJson(const QString& id, const QString& group, const QString& staff,
                     const QString& product, const QString& from, const QString& to,
                     const QJsonValue& note = QJsonValue()) {
    QJsonObject meta{{"isMain", true},         {"productId", product},
                     {"productName", product}, {"productTime", 30.0},
                     {"providerId", staff},    {"providerName", staff},
                     {"customerId", "cust-1"}, {"customerName", "Sophia Johnson"}};
    // With no note given the key is left out altogether, so the record has an absent note and not
    // an empty one.
    if (!note.isNull()) {
        meta.insert("note", note);
    }
    return QJsonObject{{"id", id},
                       {"appointmentId", group},
                       {"providerId", staff},
                       {"customerId", "cust-1"},
                       {"fromDate", from},
                       {"toDate", to},
                       {"status", "WAITING"},
                       {"metadata", meta}};
}

class CreateAppointmentFlow : public BookingFixture {
protected:
    // Returns the cubit without starting it, so a test can choose between loading the staff
    // member's services and building the lines by hand.
    std::unique_ptr<CreateAppointmentCubit> make(StaffModel staff, std::optional<QDateTime> date,
                                                 CreateAppointmentCubit::Options options = {}) {
        return std::make_unique<CreateAppointmentCubit>(getIt().get<ReviewApiClient>(), date,
                                                        std::move(staff), std::move(options));
    }
    // An edit form over the record as the stand-in holds it, started and loaded.
    std::unique_ptr<CreateAppointmentCubit> editing(const QString& id) {
        // The record is read back from the server's store, so it must have been seeded before. Its
        // providerId is dereferenced below and has to be present.
        const AppointmentModel apt =
            AppointmentModel::fromJson(m_server->store().find(QStringLiteral("appointments"), id));
        CreateAppointmentCubit::Options options;
        options.apt = apt;
        auto cubit = make(staffOf(*apt.providerId, *apt.providerId), record_time_start(apt),
                          std::move(options));
        cubit->start();
        // The request is checked as well as the loading flag, so a cubit that has not asked for
        // its services yet does not pass as loaded. EXPECT is used because a fatal assertion
        // cannot return from a function that has a result.
        EXPECT_TRUE(waitUntil([&] {
            return !requestsTo("GET", QStringLiteral("/scheduling/v3/scheduling/providers/"))
                        .isEmpty() &&
                   !cubit->isLoadingService() && cubit->customerNoteKnown();
        }));
        return cubit;
    }
    // The start as the calendar's side panel hands it over: the instant read.
    static std::optional<QDateTime> record_time_start(const AppointmentModel& apt) {
        // The stored text is UTC and is turned into shop time: 15:00Z on 10 June becomes 10:00 in
        // Chicago. A record without a start gives no date.
        return apt.fromDate ? std::optional<QDateTime>(record_time::strToShopZone(*apt.fromDate))
                            : std::nullopt;
    }
    // Gives an empty object when nothing was sent, so a missing request fails the caller's checks
    // on the keys and does not call last() on an empty list.
    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        const QList<LocalRequest> sent = requestsTo(method, path);
        return sent.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(sent.last().body).object();
    }
};

TEST_F(CreateAppointmentFlow, CreatesWithTheShopZonesStartAndPostsTheEvent) {
    auto cubit = make(staffOf("staff-1", "Mia Nguyen"), QDateTime(QDate(2025, 6, 10), QTime(0, 0)));
    // Filled by the bus handler; once it is no longer empty, the save has been answered and
    // announced.
    QList<AppointmentModel> posted;
    auto sub = EventBusManager::eventBus().on<NewAptEvent>(
        cubit.get(), [&](const NewAptEvent& e) { posted = e.appointments; });
    cubit->start();
    ASSERT_TRUE(waitUntil([&] { return !cubit->servicesOf(cubit->staff()).isEmpty(); }));
    // There is already one line at this point, and index 0 in the next call fills it.
    ASSERT_EQ(cubit->state().groupServices.size(), 1);
    cubit->selectService(serviceOf("svc-1", "Classic Manicure", 29.5), 0);
    cubit->selectCustomer(customerOf("cust-1"));
    ASSERT_TRUE(waitUntil([&] { return cubit->customerNoteKnown(); }));
    // 00:00 is no time chosen.
    EXPECT_TRUE(cubit->isDisable());
    EXPECT_EQ(cubit->timeText(), QString());
    cubit->onChangedTime(10, 15);
    EXPECT_FALSE(cubit->isDisable());
    EXPECT_TRUE(cubit->submitEnabled());
    EXPECT_EQ(cubit->timeText(), "10:15 AM");

    cubit->submit();
    ASSERT_TRUE(waitUntil([&] { return !posted.isEmpty(); }));
    const QJsonObject body = lastBody("POST", kAppointments);
    // 10:15 in the shop's zone is 15:15 UTC in June.
    EXPECT_EQ(body.value("date").toString(), "2025-06-10T15:15:00.000Z");
    EXPECT_EQ(body.value("customerId").toString(), "cust-1");
    const QJsonArray products = body.value("products").toArray();
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products[0].toObject().value("id").toString(), "svc-1");
    EXPECT_EQ(products[0].toObject().value("productTime").toInt(), 30);  // 29.5 rounds up
    // The default of true makes the check fail when the key is missing, so the request has to
    // state false itself.
    EXPECT_EQ(products[0].toObject().value("anyone").toBool(true), false);
    EXPECT_TRUE(m_host->succeeded.contains(CreateAppointmentCubit::kCreated));
    // The untouched customer note is not written; a tablet keeps the form open.
    EXPECT_TRUE(requestsTo("PUT", "/v3/tenant/shop-users/").isEmpty());
    EXPECT_FALSE(cubit->isPop());
    EXPECT_FALSE(cubit->isLoading());
}

// A save whose answer is lost (a server error or a time-out after the booking was stored,
// a connection dropped before or after) is read back from the day: one booking, one message.
TEST_F(CreateAppointmentFlow, ASaveWhoseAnswerIsLostIsReadBackAndBooksOnce) {
    using Row = LostAnswer;
    // A row describes how the answer gets lost and, in stored, whether the server kept the booking
    // all the same. That flag decides below between one success message and a failure followed by
    // a second save.
    const auto& rows = kLostAnswers;
    // The same instant as the 10:15 shop time picked below, written in UTC.
    const QDateTime start = QDateTime(QDate(2025, 6, 10), QTime(15, 15), Qt::UTC);
    // Counts distinct appointmentIds and not items, so a booking of several items counts once
    // while a repeated save would add a second group. Starts are compared as instants, which does
    // not depend on how the text is written.
    const auto bookings = [&] {
        QSet<QString> groups;
        for (const QJsonValue& v : m_server->store().collection(QStringLiteral("appointments"))) {
            const QJsonObject item = v.toObject();
            if (item.value("customerId").toString() == QStringLiteral("cust-1") &&
                record_time::parseIso(item.value("fromDate").toString()) == start) {
                groups.insert(item.value("appointmentId").toString());
            }
        }
        return groups.size();
    };
    // With a limit of 1000 ms, a row that delays its answer does not hold up the test for long.
    const ShortReceiveTimeout timeout(std::chrono::milliseconds(1000));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row books a different day's slot: the earlier rows' bookings are removed.
        auto& stored = m_server->store().collection(QStringLiteral("appointments"));
        // Walks from the end because removeAt moves the later items down. Going upwards with
        // matches at 1 and 2, removing 1 would put the other at 1 and the loop would step over it.
        for (qsizetype i = stored.size() - 1; i >= 0; --i) {
            if (stored.at(i).toObject().value("customerId").toString() ==
                QStringLiteral("cust-1")) {
                stored.removeAt(i);
            }
        }
        // The checks below compare the whole message lists, so messages left by an earlier row
        // would break them.
        m_host->failed.clear();
        m_host->succeeded.clear();
        // The member as the service lists them: the booking is stored under the user id.
        StaffModel mia = staffOf("staff-1", "Mia Nguyen");
        mia.userId = QStringLiteral("user-staff-1");
        auto cubit = make(mia, QDateTime(QDate(2025, 6, 10), QTime(0, 0)));
        cubit->start();
        // Failed expectations do not end the loop, so the remaining rows still run and
        // SCOPED_TRACE names the row that failed.
        EXPECT_TRUE(waitUntil([&] { return !cubit->servicesOf(cubit->staff()).isEmpty(); }));
        cubit->selectService(serviceOf("svc-1", "Classic Manicure", 30), 0);
        cubit->selectCustomer(customerOf("cust-1"));
        EXPECT_TRUE(waitUntil([&] { return cubit->customerNoteKnown(); }));
        cubit->onChangedTime(10, 15);

        // The failure is meant for the first save only: in the rows that store nothing, the second
        // save below has to get through.
        FailureRule rule{"POST", kAppointments, 1, row.status, row.delayMs, false, {}};
        // The read-back path begins with this same path, so without an exact match the rule could
        // hit the search as well as the save.
        rule.exactPath = true;
        rule.dropConnection = row.drop;
        // Skipping the route keeps the request from being carried out, so the store stays without
        // the booking.
        rule.skipRoute = !row.stored;
        m_server->failures().add(rule);
        cubit->submit();
        // A second tap while the first runs does nothing.
        cubit->submit();
        // Waits for the end of loading and for a message, because the read-back runs between the
        // lost answer and the moment the user is told.
        EXPECT_TRUE(waitUntil([&] {
            return !cubit->isLoading() && m_host->failed.size() + m_host->succeeded.size() > 0;
        }));
        if (row.stored) {
            EXPECT_EQ(m_host->succeeded, QStringList{CreateAppointmentCubit::kCreated});
            EXPECT_TRUE(m_host->failed.isEmpty());
        } else {
            // The read-back found no booking, so the failure is reported and the form can be
            // submitted again.
            EXPECT_EQ(m_host->failed, QStringList{CreateAppointmentCubit::kFailed});
            EXPECT_EQ(bookings(), 0);
            // Told it was not saved, the user saves again: booked now.
            cubit->submit();
            EXPECT_TRUE(waitUntil([&] { return !m_host->succeeded.isEmpty(); }));
        }
        EXPECT_EQ(bookings(), 1);
        // A search of the day is the trace that the read-back leaves.
        EXPECT_EQ(requestsTo("POST", kAppointments + QStringLiteral("/search-day")).isEmpty(),
                  false);
    }
}

// Walks through what keeps the form disabled: no customer, no line with a service, a service line
// without a real staff member, or no time. After each change the flag is checked again, so the
// order of the steps matters.
TEST_F(CreateAppointmentFlow, SubmitRulesFollowEveryField) {
    auto cubit =
        make(staffOf("staff-1", "Mia Nguyen"), QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
    // No services asked for here: the lines are built by hand.
    cubit->addMore();
    EXPECT_TRUE(cubit->isDisable());  // no customer
    cubit->completeAddCustomer(customerOf("cust-1"));
    EXPECT_TRUE(cubit->isDisable());  // only an empty line
    cubit->selectService(serviceOf("svc-1", "Classic Manicure", 30), 0);
    EXPECT_FALSE(cubit->isDisable());
    cubit->addMore();
    EXPECT_FALSE(cubit->isDisable());  // an empty line is not validated
    cubit->selectService(serviceOf("svc-2", "Gel Manicure", 45), 1);
    cubit->onSelectStaff(staffOf("anyone1", "Anyone"), 1);
    cubit->state();
    ASSERT_TRUE(waitUntil([&] { return !cubit->isLoadingService(); }));
    // A lane is nobody: the line counts as unstaffed.
    ASSERT_TRUE(waitUntil(
        [&] { return cubit->state().groupServices[1].provider->id == QStringLiteral("anyone1"); }));
    EXPECT_TRUE(cubit->isDisable());
    // The line on the lane was the only obstacle; without it the first line, staffed by Mia, is
    // enough again.
    cubit->remove(1);
    EXPECT_FALSE(cubit->isDisable());
    // "12:00 AM" at the end of the list is the next day's 00:00: no time again.
    cubit->onChangedTime(24, 0);
    // Hour 24 on 10 June rolls over to 00:00 on 11 June in the shop's zone, so the date moves on
    // as well as the time.
    EXPECT_EQ(cubit->state().date,
              QDateTime(QDate(2025, 6, 11), QTime(0, 0), QTimeZone("America/Chicago")));
    EXPECT_TRUE(cubit->isDisable());
    cubit->removeCustomer();
    EXPECT_FALSE(cubit->hasCustomer());
}

// Two items share the group grp-two, and the form is opened on the first. A save that sent the
// whole group, or listed what the form does not show as deleted, would touch the other member's
// item.
TEST_F(CreateAppointmentFlow, NoteOnlyEditOfASharedBookingKeepsTheOtherMember) {
    // One booking of two staff members; the stored note is absent.
    seed("appointments", itemJson("two-a", "grp-two", "staff-1", "svc-1",
                                  "2025-06-10T15:00:00.000Z", "2025-06-10T15:30:00.000Z"));
    seed("appointments", itemJson("two-b", "grp-two", "staff-2", "svc-2",
                                  "2025-06-10T15:00:00.000Z", "2025-06-10T15:45:00.000Z"));
    auto cubit = editing("two-a");
    // Only the item of the opened record becomes a line; two-b stays out of the form.
    ASSERT_EQ(cubit->state().groupServices.size(), 1);
    EXPECT_FALSE(cubit->hasChanged());
    // An empty note box over an absent note is no change.
    cubit->setAptNote("   ");
    // Blanks are trimmed before the comparison, so three spaces equal the absent note.
    EXPECT_FALSE(cubit->submitEnabled());
    cubit->setAptNote("  Prefers the window seat ");
    EXPECT_TRUE(cubit->submitEnabled());
    QList<AppointmentModel> posted;
    auto sub = EventBusManager::eventBus().on<UpdateAptEvent>(
        cubit.get(), [&](const UpdateAptEvent& e) { posted = e.appointments; });
    cubit->submit();
    ASSERT_TRUE(waitUntil([&] { return !posted.isEmpty(); }));
    const QJsonObject body = lastBody("PUT", kAppointments);
    // With no deletion list in the request, two-b survives, as the store check below confirms.
    EXPECT_FALSE(body.contains("deletedItemIds"));
    ASSERT_EQ(body.value("items").toArray().size(), 1);
    EXPECT_EQ(body.value("items").toArray()[0].toObject().value("id").toString(), "two-a");
    EXPECT_FALSE(m_server->store().find("appointments", "two-b").isEmpty());
    // The posted record keeps the edited appointment's status.
    EXPECT_EQ(posted.first().status, BookingStatus::WAITING);
    EXPECT_TRUE(m_host->succeeded.contains(CreateAppointmentCubit::kUpdated));
}

TEST_F(CreateAppointmentFlow, CustomerNoteIsWrittenOnlyWhenTyped) {
    auto& customers = m_server->store().collection("customers");
    // toObject() returns a copy, so the changed object has to be written back into the array for
    // the server to serve the note.
    QJsonObject first = customers[0].toObject();
    first.insert("note", "Allergic to acetone");
    customers[0] = first;
    auto cubit =
        make(staffOf("staff-1", "Mia Nguyen"), QDateTime(QDate(2025, 6, 10), QTime(11, 0)));
    cubit->addMore();
    cubit->selectService(serviceOf("svc-1", "Classic Manicure", 30), 0);
    cubit->selectCustomer(customerOf("cust-1"));
    // While the stored note is unknown the box takes nothing.
    cubit->setCustomerNote("typed too early");
    EXPECT_EQ(cubit->customerNote(), QString());
    ASSERT_TRUE(waitUntil([&] { return cubit->customerNoteKnown(); }));
    EXPECT_EQ(cubit->customerNote(), "Allergic to acetone");
    // Differs from the stored note in its text and also has outer blanks, which the request must
    // no longer have.
    cubit->setCustomerNote("  Allergic to acetone and latex  ");
    QList<AppointmentModel> posted;
    auto sub = EventBusManager::eventBus().on<NewAptEvent>(
        cubit.get(), [&](const NewAptEvent& e) { posted = e.appointments; });
    cubit->submit();
    // The booking and the customer's note travel in separate requests, so both are awaited without
    // relying on which comes first.
    ASSERT_TRUE(waitUntil([&] {
        return !posted.isEmpty() && !requestsTo("PUT", "/v3/tenant/shop-users/").isEmpty();
    }));
    EXPECT_EQ(lastBody("PUT", "/v3/tenant/shop-users/").value("note").toString(),
              "Allergic to acetone and latex");
}

TEST_F(CreateAppointmentFlow, ALateFirstLoadKeepsTheUsersLines) {
    auto cubit =
        make(staffOf("staff-1", "Mia Nguyen"), QDateTime(QDate(2025, 6, 10), QTime(11, 0)));
    // Nothing is awaited after this call, so the edits that follow are made before the answer is
    // handled.
    cubit->start();
    // Edited while the staff member's services are still on their way.
    cubit->selectService(serviceOf("svc-3", "French Manicure", 40), 0);
    cubit->addMore();
    ASSERT_TRUE(waitUntil([&] { return !cubit->servicesOf(cubit->staff()).isEmpty(); }));
    // The chosen service and the added empty line are both still there; a load that rebuilt the
    // lines would have dropped them.
    ASSERT_EQ(cubit->state().groupServices.size(), 2);
    EXPECT_EQ(cubit->state().groupServices[0].id, QStringLiteral("svc-3"));
    // Loading services never changes the line's staff record.
    EXPECT_FALSE(cubit->state().groupServices[0].provider->products.has_value());
}

// Lines are matched by id. An id on both sides with other details is a change, one only in the new
// list is an addition, and one only in the old list is a deletion.
TEST(ServiceChanges, ReplacedServiceReadsAsDeletedAndAdded) {
    auto line = [](const char* id, const char* name, const char* staff, int minutes) {
        ServiceModel s;
        s.id = QString::fromLatin1(id);
        s.name = QString::fromLatin1(name);
        StaffModel member;
        member.fullName = QString::fromLatin1(staff);
        s.provider = member;
        s.time = minutes;
        return s;
    };
    // Here b stays but goes from Mia with 15 minutes to Ava with 20, while a gives way to c. That
    // makes three rows, in the order changed, added, deleted.
    const QList<ServiceModel> old{line("a", "Cut", "Mia", 30), line("b", "Wash", "Mia", 15)};
    QList<ServiceModel> now{line("c", "Color", "Mia", 60), line("b", "Wash", "Ava", 20)};
    const QList<ServiceChangeRow> rows = serviceChanges(old, now);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0],
              (ServiceChangeRow{ServiceChangeRow::Kind::Changed, "Wash", "Mia", 15, "Ava", 20}));
    EXPECT_EQ(rows[1].kind, ServiceChangeRow::Kind::Added);
    EXPECT_EQ(rows[1].serviceName, "Color");
    EXPECT_EQ(rows[2].kind, ServiceChangeRow::Kind::Deleted);
    EXPECT_EQ(rows[2].serviceName, "Cut");
    // Equal lists give no rows at all.
    EXPECT_TRUE(serviceChanges(old, old).isEmpty());
}

}  // namespace
