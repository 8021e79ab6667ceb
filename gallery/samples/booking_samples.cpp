/*
 * Supplies the gallery samples for the booking form, the block form and the appointment detail and
 * history pages, each a route and a state name, often with functions attached. The argument
 * functions build a page's input when they are called, so their dates follow AppClock at that
 * moment and not when the list is made. The opened functions receive the page's holder and bring
 * it to the named state, either by casting it and calling its methods or by tapping controls found
 * by name. The demo people and bookings are linked by plain string ids, which have to agree across
 * the helpers.
 */
#include "gallery_sample.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTimeZone>
#include <QVariantMap>

#include "gallery_gestures.h"
#include "models/appointment/appointment_model.h"
#include "models/customer/customer_model.h"
#include "models/service/service_model.h"
#include "models/staff/staff_model.h"
#include "screens/appointment_detail/appointment_detail_model.h"
#include "screens/create_appointment/cubit/create_appointment_cubit.h"
#include "utils/app_clock.h"

namespace {

// Mia carries two ids: id is staff-1 and userId is user-staff-1. The booking in editing refers to
// her by the second, so a change here has to be made there too.
StaffModel demoStaff() {
    StaffModel s;
    s.id = QStringLiteral("staff-1");
    s.userId = QStringLiteral("user-staff-1");
    s.firstName = QStringLiteral("Mia");
    s.fullName = QStringLiteral("Mia Nguyen");
    return s;
}

namespace gestures = gallery_gestures;

// The result is in the machine's local time, because no zone is passed. The hour must lie in 0 to
// 23: with 24 the QTime is invalid and Qt falls back to midnight at the start of the same day,
// without an error.
QDateTime todayAt(int hour) {
    return QDateTime(AppClock::now().date(), QTime(hour, 0));
}

// This has to stay a QVariantMap, since the /create_block samples unpack it with toMap and add a
// key. From a value that is no map they would get an empty one, without staff or date.
QVariant bookingAt(int hour) {
    return QVariantMap{{QStringLiteral("staff"), QVariant::fromValue(demoStaff())},
                       {QStringLiteral("date"), todayAt(hour)},
                       {QStringLiteral("isAgenda"), false}};
}

// The times are turned to UTC before they become text, which makes Qt end them in Z; a local time
// written this way carries no offset. On a machine five hours behind UTC the block from 12:00 to
// 13:00 is written as 17:00Z to 18:00Z.
AppointmentModel demoBlock() {
    return AppointmentModel::fromJson(
        QJsonObject{{QStringLiteral("id"), QStringLiteral("block-sample")},
                    {QStringLiteral("type"), QStringLiteral("BLOCKED")},
                    {QStringLiteral("providerId"), QStringLiteral("staff-1")},
                    {QStringLiteral("note"), QStringLiteral("Lunch break")},
                    {QStringLiteral("fromDate"), todayAt(12).toUTC().toString(Qt::ISODateWithMs)},
                    {QStringLiteral("toDate"), todayAt(13).toUTC().toString(Qt::ISODateWithMs)}});
}

// The light copy the calendar keeps of a seeded group; the detail reads the rest.
QVariant detailOf(const char* groupId, bool fromHistory = false) {
    AppointmentModel lite;
    lite.appointmentId = QString::fromLatin1(groupId);
    lite.isLite = true;
    return QVariantMap{{QStringLiteral("apt"), QVariant::fromValue(lite)},
                       {QStringLiteral("isFromHistory"), fromHistory}};
}

StaffModel member(const char* id, const char* userId, const char* name) {
    StaffModel s;
    s.id = QString::fromLatin1(id);
    s.userId = QString::fromLatin1(userId);
    s.firstName = QString::fromLatin1(name);
    s.fullName = QString::fromLatin1(name);
    return s;
}

ServiceModel service(const char* id, const char* name, double cost, int minutes) {
    ServiceModel s;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(name);
    ProductMetadata m;
    m.cost = cost;
    m.time = minutes;
    s.metadata = m;
    return s;
}

CustomerModel sophia() {
    CustomerModel c;
    c.userId = QStringLiteral("cust-1");
    c.customerName = QStringLiteral("Sophia Johnson");
    c.firstName = QStringLiteral("Sophia");
    c.lastName = QStringLiteral("Johnson");
    c.phoneNumber = QStringLiteral("5125552000");
    c.phoneCode = QStringLiteral("1");
    c.email = QStringLiteral("sophia.johnson@mail.test");
    return c;
}

// The cast gives null for a null holder or one of another class. The steps that use it test for
// that and then do nothing, so the page stays as it was opened.
CreateAppointmentCubit* form(QObject* holder) {
    return qobject_cast<CreateAppointmentCubit*>(holder);
}

void chooseCustomer(QObject* holder) {
    if (auto* cubit = form(holder)) {
        cubit->chooseCustomer(QVariant::fromValue(sophia()));
    }
}

// A customer, a gel manicure with Mia and a pedicure with Ava on the second line.
void twoLines(QObject* holder) {
    if (auto* cubit = form(holder)) {
        // The first line gets no staff pick, because bookingForm opens the page with bookingAt,
        // whose map already names Mia.
        cubit->chooseCustomer(QVariant::fromValue(sophia()));
        gestures::wait(300);
        cubit->pickServiceFor(QVariant::fromValue(service("svc-2", "Gel Manicure", 35, 45)), 0);
        gestures::wait(200);
        // Lines are counted from 0, so the two calls below with index 1 need the line added here.
        cubit->addMore();
        gestures::wait(200);
        cubit->pickStaffFor(QVariant::fromValue(member("staff-2", "user-staff-2", "Ava")), 1);
        gestures::wait(300);
        cubit->pickServiceFor(QVariant::fromValue(service("svc-5", "Spa Pedicure", 45, 60)), 1);
    }
}

void addCustomerForm(QObject* holder) {
    if (auto* cubit = form(holder)) {
        cubit->addCustomerFromPlus();
    }
}

// The detail's status menu, activity list or points dialog opened by their controls.
void statusMenu(QObject*) {
    gestures::tap(QStringLiteral("detailStatusButton"));
}

// "See more..." opened and, once the history has loaded (and the section grown), the page
// scrolled down to it: the list lies below the first view.
void activityList(QObject* holder) {
    if (auto* detail = qobject_cast<AppointmentDetailModel*>(holder)) {
        detail->expandHistory();
        // A missing activities model counts as not loaded yet, and testing it first keeps
        // isLoading from being called on null.
        gestures::waitFor([detail] {
            return detail->activities() != nullptr && !detail->activities()->isLoading();
        });
        gestures::wait(400);
        gestures::scrollDown(QStringLiteral("detailBody"));
    }
}

void pointsDialog(QObject*) {
    gestures::tap(QStringLiteral("customerInfoPoints"));
    // Waiting for the dialog here lets pointsHistory tap a tab inside it right after this returns.
    gestures::waitForItem(QStringLiteral("historyPointsDialog"));
}

void pointsHistory(QObject* holder) {
    pointsDialog(holder);
    gestures::tap(QStringLiteral("pointsTab1"));
}

// Mia's 14:30 booking of today as the calendar hands it to the form to edit.
QVariant editing() {
    // The zone is passed explicitly, so 14:30 is meant in AppClock's zone even where the machine's
    // differs. Adding 3600 seconds gives an end of 15:30, which agrees with the productTime of 60
    // below; if one changes, the other has to follow.
    const QDateTime from(AppClock::now().date(), QTime(14, 30), AppClock::now().timeZone());
    // Provider and customer appear twice, on the booking and inside its metadata, and both copies
    // must hold the same ids.
    const AppointmentModel apt = AppointmentModel::fromJson(
        QJsonObject{{"id", "apt-39"},
                    {"appointmentId", "grp-39"},
                    {"appointmentSource", "SHOP_APP"},
                    {"fromDate", from.toUTC().toString(Qt::ISODateWithMs)},
                    {"toDate", from.addSecs(3600).toUTC().toString(Qt::ISODateWithMs)},
                    {"providerId", "user-staff-1"},
                    {"providerName", "Mia"},
                    {"customerId", "cust-11"},
                    {"status", "CONFIRMED"},
                    {"isReminderEmail", true},
                    {"isReminderSMS", true},
                    {"metadata", QJsonObject{{"isMain", true},
                                             {"label", "requested"},
                                             {"productId", "svc-5"},
                                             {"productName", "Spa Pedicure"},
                                             {"productCost", 55.0},
                                             {"productTime", 60.0},
                                             {"providerId", "user-staff-1"},
                                             {"providerName", "Mia"},
                                             {"customerId", "cust-11"},
                                             {"customerName", "Grace Gonzalez"},
                                             {"customerEmail", "grace.gonzalez@mail.test"},
                                             {"customerPhone", "5125552010"}}}});
    return QVariantMap{{QStringLiteral("staff"), QVariant::fromValue(demoStaff())},
                       {QStringLiteral("date"), from},
                       {QStringLiteral("apt"), QVariant::fromValue(apt)},
                       {QStringLiteral("isAgenda"), false}};
}

// Takes neither the history flag nor asStaff, so samples that need one of them are written out in
// full in the list. Without a third argument opened is an empty std::function, which has to be
// tested before it is called.
GallerySample detail(const char* state, const char* groupId,
                     std::function<void(QObject*)> opened = {}) {
    GallerySample s;
    s.route = QStringLiteral("/detail_appointment");
    s.state = QString::fromLatin1(state);
    const QString id = QString::fromLatin1(groupId);
    // The lambda outlives this call, so it captures an owned QString and not the bare pointer. The
    // temporary from toLatin1 lives until the end of the statement, and detailOf has copied its
    // characters by then.
    s.argument = [id] { return detailOf(id.toLatin1().constData()); };
    s.sheet = true;
    s.opened = std::move(opened);
    return s;
}

// The form opens at 10:00 with Mia, just as in the plain create sample, so these states differ
// from it by the step alone.
GallerySample bookingForm(const char* state, std::function<void(QObject*)> opened) {
    GallerySample s;
    s.route = QStringLiteral("/create_appointment");
    s.state = QString::fromLatin1(state);
    s.argument = [] { return bookingAt(10); };
    s.sheet = true;
    s.opened = std::move(opened);
    return s;
}

}  // namespace

// Designated initialisers must follow the order in which GallerySample declares its fields, and a
// field left out takes its default. Routes repeat, but a pair of route and state occurs once in
// this list. The no-time sample passes hour 0, so its date is today at midnight.
QList<GallerySample> gallery_samples::booking() {
    return {
        {.route = QStringLiteral("/create_appointment"),
         .state = QStringLiteral("create"),
         .argument = [] { return bookingAt(10); },
         .sheet = true},
        {.route = QStringLiteral("/create_appointment"),
         .state = QStringLiteral("no-time"),
         .argument = [] { return bookingAt(0); },
         .sheet = true},
        {.route = QStringLiteral("/create_appointment"),
         .state = QStringLiteral("edit"),
         .argument = editing,
         .sheet = true},
        bookingForm("customer", chooseCustomer),
        bookingForm("two-services", twoLines),
        bookingForm("add-customer", addCustomerForm),
        bookingForm("date-picker", [](QObject*) { gestures::tap(QStringLiteral("bookingDate")); }),
        bookingForm("time-picker", [](QObject*) { gestures::tap(QStringLiteral("bookingTime")); }),
        {.route = QStringLiteral("/create_block"),
         .state = QStringLiteral("create"),
         .argument =
             [] {
                 QVariantMap map = bookingAt(14).toMap();
                 map.insert(QStringLiteral("totalTime"), 50);
                 return QVariant(map);
             },
         .sheet = true},
        {.route = QStringLiteral("/create_block"),
         .state = QStringLiteral("edit"),
         .argument =
             [] {
                 // Hour 12 is also the start of demoBlock, so the date in the map and the block
                 // agree.
                 QVariantMap map = bookingAt(12).toMap();
                 map.insert(QStringLiteral("block"), QVariant::fromValue(demoBlock()));
                 return QVariant(map);
             },
         .sheet = true},
        {.route = QStringLiteral("/selectWaitingTime"), .state = QStringLiteral("loaded")},
        {.route = QStringLiteral("/detail_appointment"),
         .state = QStringLiteral("confirmed"),
         .argument = [] { return detailOf("grp-39"); },
         .sheet = true},
        {.route = QStringLiteral("/detail_appointment"),
         .state = QStringLiteral("unconfirmed"),
         .argument = [] { return detailOf("grp-38"); },
         .sheet = true},
        {.route = QStringLiteral("/detail_appointment"),
         .state = QStringLiteral("in-service"),
         .argument = [] { return detailOf("grp-37"); },
         .sheet = true},
        {.route = QStringLiteral("/detail_appointment"),
         .state = QStringLiteral("completed-from-history"),
         .argument = [] { return detailOf("grp-1", true); },
         .sheet = true},
        detail("waiting", "grp-58"),
        detail("done", "grp-2"),
        detail("no-show", "grp-h7-04"),
        detail("deleted", "grp-h7-08"),
        detail("status-menu", "grp-39", statusMenu),
        // A booking with a trail: created, edited and completed.
        detail("activity-list", "grp-2", activityList),
        detail("points-dialog", "grp-39", pointsDialog),
        detail("points-history", "grp-39", pointsHistory),
        {.route = QStringLiteral("/detail_appointment"),
         .state = QStringLiteral("staff"),
         .argument = [] { return detailOf("grp-39"); },
         .asStaff = true,
         .sheet = true},
        {.route = QStringLiteral("/appointmentHistory"),
         .state = QStringLiteral("loaded"),
         .argument = [] { return QVariant(QStringLiteral("cust-11")); },
         .sheet = true},
        {.route = QStringLiteral("/appointmentHistory"),
         .state = QStringLiteral("regular"),
         .argument = [] { return QVariant(QStringLiteral("cust-7")); },
         .sheet = true},
        {.route = QStringLiteral("/appointmentHistory"),
         .state = QStringLiteral("empty"),
         .argument = [] { return QVariant(QStringLiteral("cust-none")); },
         .sheet = true},
        {.route = QStringLiteral("/choose_service"), .state = QStringLiteral("loaded")},
        {.route = QStringLiteral("/choose_customer"), .state = QStringLiteral("loaded")},
    };
}
