#include "gallery_sample.h"

#include <QDateTime>
#include <QJsonObject>
#include <QVariantMap>

#include "models/appointment/appointment_model.h"
#include "models/staff/staff_model.h"

namespace {

StaffModel demoStaff() {
    StaffModel s;
    s.id = QStringLiteral("staff-1");
    s.userId = QStringLiteral("user-staff-1");
    s.firstName = QStringLiteral("Mia");
    s.fullName = QStringLiteral("Mia Nguyen");
    return s;
}

QDateTime todayAt(int hour) {
    return QDateTime(QDate::currentDate(), QTime(hour, 0));
}

QVariant bookingAt(int hour) {
    return QVariantMap{{QStringLiteral("staff"), QVariant::fromValue(demoStaff())},
                       {QStringLiteral("date"), todayAt(hour)},
                       {QStringLiteral("isAgenda"), false}};
}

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

}  // namespace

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
