#include "gallery_sample.h"

#include <QJsonDocument>
#include <utility>

#include "models/timezone/timezone_dto.h"
#include "screens/services/di/get_it.h"
#include "screens/services/local_storage/preference_keys.h"
#include "screens/services/local_storage/shared_pref_manager.h"

namespace {

// The zone list as a first visit of the hours page stores it, so the picture shows the
// demo shop's zone chosen.
void storeZones() {
    const std::pair<const char*, const char*> zones[] = {
        {"US/Pacific", "-08:00"}, {"America/Chicago", "-06:00"}, {"US/Eastern", "-05:00"}};
    QStringList texts;
    for (const auto& [id, offset] : zones) {
        const TimezoneDTO zone{
            QString::fromLatin1(id),
            QStringLiteral("(GMT%1) %2").arg(QLatin1String(offset), QLatin1String(id)),
            QString::fromLatin1(offset)};
        texts << QString::fromUtf8(QJsonDocument(zone.toJson()).toJson(QJsonDocument::Compact));
    }
    getIt().get<SharedPrefManager>()->setStringList(PrefKeys::timezoneData, texts);
}

}  // namespace

QList<GallerySample> gallery_samples::settings() {
    return {
        {.route = QStringLiteral("/settings")},
        {.route = QStringLiteral("/settings"), .state = QStringLiteral("staff"), .asStaff = true},
        {.route = QStringLiteral("/businessProfile")},
        {.route = QStringLiteral("/businessDetails")},
        {.route = QStringLiteral("/socialMedia")},
        {.route = QStringLiteral("/businessHours"), .prepare = storeZones},
        {.route = QStringLiteral("/businessHoursForCreateShop"),
         .state = QStringLiteral("new shop"),
         .prepare = storeZones},
        {.route = QStringLiteral("/holidayHours")},
        {.route = QStringLiteral("/defaultViewSetting")},
        {.route = QStringLiteral("/bookingSetting")},
        {.route = QStringLiteral("/checkinSetting")},
    };
}
