/*
 * Checks that a time picked in the booking form or the block-time form goes to the server as the
 * right instant in the shop's zone, whatever zone the machine runs in. A table of picks covers a
 * plain day and both clock-change days, and the two table tests run it under two machine zones,
 * comparing the form's text and the "date" of the last request body. Requests are read only after
 * the event bus has announced the saved appointments, so the body is on record by then. The last
 * two tests cover the edges: midnight at the end of the list and a start in the repeated hour.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <ctime>

#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "models/base/record_shop_time.h"
#include "screens/create_appointment/cubit/create_appointment_cubit.h"
#include "screens/create_block_time/create_block_time_controller.h"
#include "support/booking_fixture.h"
#include "support/wait_until.h"

namespace {

const QString kAppointments = QStringLiteral("/scheduling/v3/scheduling/appointments");
const QString kBlocks = QStringLiteral("/scheduling/v3/scheduling/appointments/block-time");

StaffModel mia() {
    StaffModel staff;
    staff.id = QStringLiteral("staff-1");
    staff.firstName = QStringLiteral("Mia");
    staff.fullName = QStringLiteral("Mia");
    return staff;
}

// A pick from the form's time list on a day of the shop, and what goes out for it.
struct PickCase {
    // The day and time are the shop's wall clock; the day alone carries no zone.
    QDate day;
    int hour;
    int minute;
    const char* sent;   // the body's "date"
    const char* shown;  // the form's time text: what will be sent
};

// Chicago skips 02:00-03:00 on 2026-03-08 and shows 01:00-02:00 twice on 2026-11-01.
const QDate kSpring(2026, 3, 8);
const QDate kAutumn(2026, 11, 1);
// A June day without a clock change, as the reference for the other two.
const QDate kPlain(2026, 6, 10);

// Chicago is UTC-5 in daylight time and UTC-6 in standard time, so 10:00 goes out as 15:00Z in
// June but as 16:00Z on the autumn day, after the change. A pick at 23:45 falls on the next UTC
// date while staying on the same shop day. The skipped 02:30 is read with the offset before the
// change: 02:30 plus six hours is 08:30Z, which the shop's clock shows as 03:30.
const PickCase kPicks[] = {
    {kPlain, 10, 0, "2026-06-10T15:00:00.000Z", "10:00 AM"},
    {kPlain, 1, 30, "2026-06-10T06:30:00.000Z", "01:30 AM"},
    {kPlain, 23, 45, "2026-06-11T04:45:00.000Z", "11:45 PM"},
    {kSpring, 10, 0, "2026-03-08T15:00:00.000Z", "10:00 AM"},
    {kSpring, 1, 30, "2026-03-08T07:30:00.000Z", "01:30 AM"},
    {kSpring, 2, 30, "2026-03-08T08:30:00.000Z", "03:30 AM"},  // skipped: 03:30 CDT
    {kSpring, 23, 45, "2026-03-09T04:45:00.000Z", "11:45 PM"},
    {kAutumn, 10, 0, "2026-11-01T16:00:00.000Z", "10:00 AM"},
    {kAutumn, 1, 30, "2026-11-01T06:30:00.000Z", "01:30 AM"},  // the first 01:30 (CDT)
    {kAutumn, 2, 30, "2026-11-01T08:30:00.000Z", "02:30 AM"},
    {kAutumn, 23, 45, "2026-11-02T05:45:00.000Z", "11:45 PM"},
};

// Only labels the trace of a failing case; minutes are not padded.
std::string nameOf(const PickCase& c) {
    return (c.day.toString(Qt::ISODate) + QStringLiteral(" %1:%2").arg(c.hour).arg(c.minute))
        .toStdString();
}

// The machine's own zone for a while: the shop's (where the machine's midnight plus the
// picked hours lands an hour off on a clock-change day) or the binary's Tokyo.
class MachineZone {
public:
    // The old value is read in the initialiser, before the body overwrites the variable.
    explicit MachineZone(const char* zone) : m_previous(qgetenv("TZ")) { use(zone); }
    ~MachineZone() { use(m_previous.constData()); }
    // A copy would restore the zone a second time, so copying is ruled out.
    MachineZone(const MachineZone&) = delete;
    MachineZone& operator=(const MachineZone&) = delete;

private:
    static void use(const char* zone) {
        qputenv("TZ", zone);
        // The C library keeps the zone it has read; without this call a changed TZ might not take
        // effect.
        tzset();
    }
    QByteArray m_previous;
};

const char* const kMachineZones[] = {"America/Chicago", "Asia/Tokyo"};

class TimePick : public BookingFixture {
protected:
    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        const QList<LocalRequest> sent = requestsTo(method, path);
        // With no matching request this yields an empty object, so the caller's comparison fails
        // with a readable message where last() on an empty list would not be allowed.
        return sent.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(sent.last().body).object();
    }
    // Builds a form for Mia and returns it once her services are loaded, so that the tests can
    // select one at once. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    std::unique_ptr<CreateAppointmentCubit> bookingForm(std::optional<QDateTime> date,
                                                        CreateAppointmentCubit::Options options) {
        auto form = std::make_unique<CreateAppointmentCubit>(getIt().get<ReviewApiClient>(), date,
                                                             mia(), std::move(options));
        form->start();
        EXPECT_TRUE(waitUntil([&] {
            return !form->servicesOf(form->staff()).isEmpty() && !form->isLoadingService();
        }));
        return form;
    }
    QString submitBooking(CreateAppointmentCubit& form) {
        QList<AppointmentModel> posted;
        // Subscribed before submitting, so an early event is not missed.
        auto sub = EventBusManager::eventBus().on<NewAptEvent>(
            &form, [&](const NewAptEvent& e) { posted = e.appointments; });
        form.submit();
        EXPECT_TRUE(waitUntil([&] { return !posted.isEmpty(); }));
        // Many cases run within one test and their requests add up, so the last one is the one
        // just sent.
        return lastBody("POST", kAppointments).value("date").toString();
    }
};

TEST_F(TimePick, TheBookingFormSendsThePickedShopTimeOnEveryKindOfDay) {
    for (const char* machine : kMachineZones) {
        const MachineZone zone(machine);
        // Proves that the switch of zone reached Qt: the local offset must be -18000 seconds for
        // Chicago or 32400 for Tokyo. In June neither zone changes its clock, so it does not
        // matter that one noon is local and the other UTC.
        ASSERT_EQ(QDateTime(kPlain, QTime(12, 0)).offsetFromUtc(),
                  QTimeZone(machine).offsetFromUtc(QDateTime(kPlain, QTime(12, 0), Qt::UTC)));
        for (const PickCase& c : kPicks) {
            SCOPED_TRACE(std::string(machine) + " " + nameOf(c));
            // The form opens on the day as the calendar hands it over (a device-local day).
            auto form = bookingForm(QDateTime(c.day, QTime(0, 0)), {});
            ServiceModel service;
            service.id = QStringLiteral("svc-1");
            service.name = QStringLiteral("Classic Manicure");
            form->selectService(service, 0);
            CustomerModel customer;
            customer.userId = QStringLiteral("cust-1");
            form->selectCustomer(customer);
            // The customer's note arrives after the selection, so the form is left to settle
            // before a time is picked.
            ASSERT_TRUE(waitUntil([&] { return form->customerNoteKnown(); }));
            form->timePicked(c.hour, c.minute);
            EXPECT_EQ(form->timeText(), QString::fromLatin1(c.shown));
            // Compares shop dates and not UTC dates: 23:45 on June 10 is sent as 04:45Z on June
            // 11, and the form must still say June 10.
            EXPECT_EQ(form->startDate().toDateTime().date(),
                      QDateTime::fromString(QString::fromLatin1(c.sent), Qt::ISODateWithMs)
                          .toTimeZone(QTimeZone("America/Chicago"))
                          .date());
            EXPECT_EQ(submitBooking(*form), QString::fromLatin1(c.sent));
        }
    }
}

TEST_F(TimePick, TheBlockFormSendsThePickedShopTimeOnEveryKindOfDay) {
    for (const char* machine : kMachineZones) {
        const MachineZone zone(machine);
        // Each round books the same hours again: the earlier blocks would overlap.
        m_server->store().collection(QStringLiteral("appointments")) = QJsonArray();
        for (const PickCase& c : kPicks) {
            SCOPED_TRACE(std::string(machine) + " " + nameOf(c));
            CreateBlockTimeController::Options options;
            // Local midnight of the machine, as in the booking test. In Chicago, adding ten hours
            // to it would give 11:00 on the spring day and 09:00 on the autumn day, so the pick
            // has to be resolved as a wall-clock time.
            options.date = QDateTime(c.day, QTime(0, 0));
            options.totalTime = 15;
            CreateBlockTimeController form(mia(), std::move(options));
            form.timePicked(c.hour, c.minute);
            EXPECT_EQ(form.timeText(), QString::fromLatin1(c.shown));
            QList<AppointmentModel> posted;
            // The list is new for each case, so the wait below cannot be satisfied by the event of
            // an earlier block.
            auto sub = EventBusManager::eventBus().on<NewAptEvent>(
                &form, [&](const NewAptEvent& e) { posted = e.appointments; });
            form.submit();
            ASSERT_TRUE(waitUntil([&] { return !posted.isEmpty(); }));
            EXPECT_EQ(lastBody("POST", kBlocks).value("date").toString(),
                      QString::fromLatin1(c.sent));
        }
    }
}

// "12:00 AM" at the end of the list is 00:00 of the next shop day, also after a 23- or
// 25-hour day; hour 0 is no time, so the forms stay unsent.
TEST_F(TimePick, MidnightAtTheDaysEndIsTheNextShopDay) {
    const QTimeZone chicago("America/Chicago");
    for (const QDate day : {kPlain, kSpring, kAutumn}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        // Built from the next date and not by adding 24 hours, which would give 01:00 after the
        // 23-hour spring day and 23:00 of the same day after the 25-hour autumn day.
        const QDateTime midnight(day.addDays(1), QTime(0, 0), chicago);
        auto booking = bookingForm(QDateTime(day, QTime(9, 0)), {});
        booking->timePicked(24, 0);
        // QDateTime compares instants, so the zone in which the form keeps its date does not
        // affect this check.
        EXPECT_EQ(booking->state().date, midnight);
        EXPECT_TRUE(booking->isDisable());
        CreateBlockTimeController::Options options;
        options.date = QDateTime(day, QTime(9, 0));
        CreateBlockTimeController block(mia(), std::move(options));
        block.timePicked(24, 0);
        // The machine is in Tokyo here, so this also shows that the block form's date is the
        // shop's: midnight in Chicago is already afternoon in Tokyo.
        EXPECT_EQ(block.startDate().toDateTime().date(), day.addDays(1));
        EXPECT_FALSE(block.saveEnabled());
    }
}

// Both bookings at 01:30 on 2026-11-01, the first (CDT) and the second (CST) of the
// repeated hour: an edit of the note alone sends each start as it was read.
TEST_F(TimePick, ANoteOnlyEditInTheRepeatedHourKeepsTheStart) {
    for (const char* start : {"2026-11-01T06:30:00.000Z", "2026-11-01T07:30:00.000Z"}) {
        SCOPED_TRACE(start);
        const QString from = QString::fromLatin1(start);
        // Characters 11 and 12 are the UTC hour, giving the ids fall-06 and fall-07, so the two
        // bookings do not collide in the store.
        const QString id = QStringLiteral("fall-") + from.mid(11, 2);
        QJsonObject meta{{"isMain", true},          {"productId", "svc-1"},
                         {"productName", "svc-1"},  {"productTime", 30.0},
                         {"providerId", "staff-1"}, {"providerName", "Mia"},
                         {"customerId", "cust-1"},  {"customerName", "Sophia Johnson"}};
        // The end lies 1800 seconds after the start, matching the 30-minute service in the
        // metadata.
        seed("appointments", QJsonObject{{"id", id},
                                         {"appointmentId", QStringLiteral("grp-") + id},
                                         {"providerId", "staff-1"},
                                         {"customerId", "cust-1"},
                                         {"fromDate", from},
                                         {"toDate", QDateTime::fromString(from, Qt::ISODateWithMs)
                                                        .addSecs(1800)
                                                        .toString(Qt::ISODateWithMs)},
                                         {"status", "WAITING"},
                                         {"metadata", meta}});
        // Read back from the server's store and parsed from JSON, so the start passes through the
        // same conversion as a loaded booking.
        const AppointmentModel apt =
            AppointmentModel::fromJson(m_server->store().find(QStringLiteral("appointments"), id));
        EXPECT_EQ(apt.tzFDate(), QDateTime::fromString(from, Qt::ISODateWithMs));
        CreateAppointmentCubit::Options options;
        options.apt = apt;
        // The start as the calendar's side panel hands it to the form: the instant read.
        auto form = bookingForm(record_time::strToShopZone(from), std::move(options));
        ASSERT_TRUE(waitUntil([&] { return form->customerNoteKnown(); }));
        // Both starts show the same text, so the text cannot tell the two hours apart; only the
        // instant can.
        EXPECT_EQ(form->timeText(), QStringLiteral("01:30 AM"));
        // Picking the same 01:30 again keeps the booking's own instant.
        form->timePicked(1, 30);
        // Resolving 01:30 afresh would give the first one, 06:30Z. For the booking at 07:30Z that
        // would be a move by an hour, and the form would report a change.
        EXPECT_FALSE(form->hasChanged());
        // The note is the only change, and it is what makes the form ready to submit.
        form->setAptNote(QStringLiteral("Window seat"));
        ASSERT_TRUE(form->submitEnabled());
        QList<AppointmentModel> posted;
        auto sub = EventBusManager::eventBus().on<UpdateAptEvent>(
            form.get(), [&](const UpdateAptEvent& e) { posted = e.appointments; });
        form->submit();
        ASSERT_TRUE(waitUntil([&] { return !posted.isEmpty(); }));
        // An edit goes out as PUT and is announced by its own event, unlike the new bookings
        // above. The text must match exactly, down to the milliseconds.
        EXPECT_EQ(lastBody("PUT", kAppointments).value("date").toString(), from);
    }
}

}  // namespace
