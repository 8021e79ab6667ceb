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
    };
}
