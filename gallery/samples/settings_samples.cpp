#include "gallery_sample.h"

#include <QJsonDocument>
#include <utility>

#include <QCoreApplication>

#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "gallery_gestures.h"
#include "gallery_photos.h"
#include "models/timezone/timezone_dto.h"
#include "screens/settings/business_profile/business_detail_cubit.h"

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

namespace gestures = gallery_gestures;

// The photo pages work for the business details' holder; the gallery makes one.
QObject* detailsHolder() {
    return new BusinessDetailCubit(qApp);
}

QVariant album() {
    const QStringList photos =
        DataConstants::shopData.metadata
            ? DataConstants::shopData.metadata->photos.value_or(QStringList())
            : QStringList();
    return QVariantMap{{QStringLiteral("holder"), QVariant::fromValue(detailsHolder())},
                       {QStringLiteral("photos"), photos}};
}

QVariant upload() {
    return QVariantMap{{QStringLiteral("holder"), QVariant::fromValue(detailsHolder())},
                       {QStringLiteral("files"), gallery_photos::files()},
                       {QStringLiteral("fromAlbum"), false}};
}

// A long page's second picture: scrolled to its end, at the sizes where the page is
// longer than the window (empty: both).
GallerySample scrolled(const char* route, const QString& onlyAt = QString()) {
    GallerySample s;
    s.route = QString::fromLatin1(route);
    s.state = QStringLiteral("scrolled");
    s.opened = [](QObject*) { gestures::scrollDown(QString()); };
    s.onlyAt = onlyAt;
    return s;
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
        {.route = QStringLiteral("/businessHours"),
         .state = QStringLiteral("time-zones"),
         .prepare = storeZones,
         .opened = [](QObject*) { gestures::tap(QStringLiteral("timezoneField")); }},
        {.route = QStringLiteral("/businessHoursForCreateShop"),
         .state = QStringLiteral("new shop"),
         .prepare = storeZones},
        {.route = QStringLiteral("/holidayHours")},
        {.route = QStringLiteral("/defaultViewSetting")},
        {.route = QStringLiteral("/bookingSetting")},
        {.route = QStringLiteral("/checkinSetting")},
        {.route = QStringLiteral("/photoAlbum"), .argument = album},
        {.route = QStringLiteral("/uploadPhotos"), .argument = upload},
        // The check-in and points pages fit the window at both sizes: no scrolled picture.
        scrolled("/settings", QStringLiteral("phone")),
        scrolled("/businessDetails"),
        scrolled("/bookingSetting"),
        scrolled("/notificationSettingScreen"),
    };
}
