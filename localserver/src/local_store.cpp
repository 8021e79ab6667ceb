/*
 * Builds the demo data from JSON files in the Qt resources and looks records up in it. The shop is
 * loaded first, because its zone decides both which day counts as today and where the appointments
 * are placed. The other collections are stored as read, while appointments get their real times on
 * the way in.
 */
#include "local_store.h"

#include <QFile>
#include <QJsonDocument>
#include <QTime>

namespace {

QJsonValue readSeed(const QString& name) {
    QFile file(QStringLiteral(":/localserver/seed/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        // The callers turn this null into an empty object or array, so a seed file that can't be
        // opened leaves its data empty without an error.
        return {};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

QString wireTime(const QDateTime& t) {
    // "yyyy-MM-ddTHH:mm:ss" followed by the zone offset, as the services write it.
    const int offset = t.offsetFromUtc();
    // The sign is taken off before the split and written separately: -12600 seconds gives 210
    // minutes, then "-03:30".
    const int minutes = std::abs(offset) / 60;
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Turns the seed's relative appointments ({"dayOffset", "start", "durationMin"}) into
// records with real start and end times in the shop's zone.
QJsonArray placeAppointments(const QJsonArray& seed, const QDate& today, const QTimeZone& zone) {
    QJsonArray out;
    for (const QJsonValue& v : seed) {
        QJsonObject apt = v.toObject();
        // take() also removes the seed-only keys from the record. A missing "dayOffset" means
        // today and a missing "durationMin" 30 minutes; offset 1, start "09:00" and 45 minutes
        // give tomorrow from 09:00 to 09:45.
        const QDate day = today.addDays(apt.take(QStringLiteral("dayOffset")).toInt());
        const QTime start = QTime::fromString(apt.take(QStringLiteral("start")).toString(),
                                              QStringLiteral("HH:mm"));
        const int duration = apt.take(QStringLiteral("durationMin")).toInt(30);
        const QDateTime from(day, start, zone);
        apt.insert(QStringLiteral("fromDate"), wireTime(from));
        apt.insert(QStringLiteral("toDate"), wireTime(from.addSecs(duration * 60)));
        out.append(apt);
    }
    return out;
}

}  // namespace

LocalStore LocalStore::demo(std::optional<QDate> today) {
    LocalStore store;
    store.m_shop = readSeed(QStringLiteral("shop")).toObject();
    for (const QString& name : {QStringLiteral("accounts"), QStringLiteral("staff"),
                                QStringLiteral("categories"), QStringLiteral("services"),
                                QStringLiteral("customers"), QStringLiteral("pointHistory")}) {
        store.m_collections.insert(name, readSeed(name).toArray());
    }
    // Reckoned in the shop's zone: at 23:30 UTC a shop at +02:00 is already in the next day.
    const QDate day =
        today.value_or(QDateTime::currentDateTimeUtc().toTimeZone(store.shopZone()).date());
    store.m_collections.insert(QStringLiteral("appointments"),
                               placeAppointments(readSeed(QStringLiteral("appointments")).toArray(),
                                                 day, store.shopZone()));
    return store;
}

QJsonObject LocalStore::find(const QString& collectionName, const QString& id) const {
    // The first match wins, and an unknown collection is simply empty.
    for (const QJsonValue& v : m_collections.value(collectionName)) {
        if (v.toObject().value(QStringLiteral("id")).toString() == id) {
            return v.toObject();
        }
    }
    return {};
}

QTimeZone LocalStore::shopZone() const {
    const QTimeZone zone(m_shop.value(QStringLiteral("timezone")).toString().toUtf8());
    // A missing or unknown zone name gives an invalid zone, so UTC takes its place.
    return zone.isValid() ? zone : QTimeZone::utc();
}
