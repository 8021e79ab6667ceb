/*
 * Answers the time zone request with a fixed list built in the handler, so the reply does not
 * depend on stored data or on the request.
 */
#include "routes/timezone_routes.h"

#include <QJsonArray>
#include <QJsonObject>

#include "local_router.h"
#include "local_store.h"

namespace {

// Makes one list entry and derives the display name from the other two values: "Asia/Kolkata" with
// "+05:30" is named "(GMT+05:30) Asia/Kolkata". The offset is given text, not computed from the
// id.
QJsonObject zone(const char* id, const char* offset) {
    const QString name = QStringLiteral("(GMT%1) %2").arg(QLatin1String(offset), QLatin1String(id));
    return QJsonObject{{QStringLiteral("id"), QLatin1String(id)},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("offset"), QLatin1String(offset)}};
}

}  // namespace

// The zones by their IANA names, as the shops store them (the demo shop's America/Chicago
// among them), with their standard-time offsets.
void registerTimezoneRoutes(LocalRouter& router, LocalStore& store) {
    // The parameter keeps the signature the same as the other register functions.
    Q_UNUSED(store);
    router.on("GET", QStringLiteral("/scheduling/v3/scheduling/timezones"),
              [](const LocalRequest&) {
                  return LocalReply::envelope(QJsonArray{
                      zone("Pacific/Honolulu", "-10:00"), zone("America/Los_Angeles", "-08:00"),
                      zone("America/Denver", "-07:00"), zone("America/Chicago", "-06:00"),
                      zone("America/New_York", "-05:00"), zone("Europe/London", "+00:00"),
                      zone("Asia/Kolkata", "+05:30"), zone("Australia/Sydney", "+11:00")});
              });
}
