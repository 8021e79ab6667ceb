/*
 * Builds the JSON body of a kiosk check-in from the customer, the chosen services and the time,
 * with no network access of its own.
 */
#include "core/api/platform_plumeo_ai/checkin_body.h"

#include <QJsonArray>

#include "models/service/service_model.h"

namespace {

// The id of the pseudo staff member that stands for "anyone".
const QString kAnyone = QStringLiteral("anyone");

}  // namespace

QJsonObject checkinBody(const QString& customerId, const QList<ServiceModel>& chosen,
                        const QDateTime& now) {
    QJsonArray products;
    for (const ServiceModel& service : chosen) {
        // No provider and a provider without an id both end as an empty staffId.
        const QString staffId =
            service.provider ? service.provider->id.value_or(QString()) : QString();
        const bool anyone = staffId == kAnyone;
        // A provider "p7" gives providerId "p7" and an empty label; "anyone" gives an empty
        // providerId and the label "Anyone".
        products.append(
            QJsonObject{{QStringLiteral("id"), service.id.value_or(QString())},
                        {QStringLiteral("anyone"), false},
                        {QStringLiteral("providerId"), anyone ? QString() : staffId},
                        {QStringLiteral("label"), anyone ? QStringLiteral("Anyone") : QString()}});
    }
    if (products.isEmpty()) {
        products.append(
            QJsonObject{{QStringLiteral("id"), QString()}, {QStringLiteral("anyone"), true}});
    }
    // The format writes no zone, so toUTC must come before the "Z" is added: 10:30 at UTC+7 is
    // sent as 03:30:00.000Z.
    return QJsonObject{
        {QStringLiteral("source"), QStringLiteral("CHECKIN_SITE")},
        {QStringLiteral("label"), QString()},
        {QStringLiteral("products"), products},
        {QStringLiteral("customerId"), customerId},
        {QStringLiteral("isReminderSMS"), false},
        {QStringLiteral("isReminderEmail"), false},
        {QStringLiteral("date"),
         now.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z')},
        {QStringLiteral("note"), QString()}};
}
