/*
 * Fills the stored time-zone list from one of two sources, the built-in table or the platform's
 * answer. Both steps first ask haveZones and leave a filled list alone, so whichever stores zones
 * first wins until the list is emptied. Both write through encoded, which gives the entries the
 * same JSON form.
 */
#include "core/platform/sync_timezone_isolate.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "models/timezone/timezone_dto.h"

namespace {

// A list that was never stored and one stored empty both count as having no zones.
bool haveZones() {
    const auto stored = getIt().get<SharedPrefManager>()->getStringList(PrefKeys::timezoneData);
    return stored && !stored->isEmpty();
}

QString encoded(const TimezoneDTO& zone) {
    return QString::fromUtf8(QJsonDocument(zone.toJson()).toJson(QJsonDocument::Compact));
}

}  // namespace

// Nothing is awaited here, so the list is already stored when the call returns its task.
QCoro::Task<> SyncTimezoneIsolate::setTimezones() {
    if (haveZones()) {
        co_return;
    }
    QStringList zones;
    for (const QMap<QString, QString>& zone : DataConstants::timezonesData()) {
        zones.append(encoded(TimezoneDTO{zone.value(QStringLiteral("id")),
                                         zone.value(QStringLiteral("name")),
                                         zone.value(QStringLiteral("offset"))}));
    }
    getIt().get<SharedPrefManager>()->setStringList(PrefKeys::timezoneData, zones);
}

QCoro::Task<> SyncTimezoneIsolate::syncTimezone(QObject* shellState) {
    Q_UNUSED(shellState);
    if (haveZones()) {
        co_return;
    }
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        const BaseResponse<QList<TimezoneDTO>> answer = co_await client->getTimezones();
        QStringList zones;
        // An answer without data stores an empty list; haveZones then still says no, and the next
        // call fetches again.
        for (const TimezoneDTO& zone : answer.data.value_or(QList<TimezoneDTO>())) {
            zones.append(encoded(zone));
        }
        getIt().get<SharedPrefManager>()->setStringList(PrefKeys::timezoneData, zones);
    } catch (...) {
        logError(QStringLiteral("syncTimezone fetch failed"), {.error = currentLoggedError()});
    }
}
