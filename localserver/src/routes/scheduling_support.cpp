/*
 * Turns loosely typed JSON and client input into the ids, instants, lookups and reply envelopes
 * that route handlers work with. Times are parsed to UTC by instant and written back as text by
 * wireTime or utcText. A staff member can be addressed by two ids, so lookups go through
 * staffIndex, and sameStaff builds on it. Of these helpers only newId writes to the store.
 */
#include "routes/scheduling_support.h"

#include <QFile>
#include <QJsonDocument>
#include <QUuid>
#include <cmath>

#include "local_store.h"

namespace scheduling {

// Keeps the first 12 of the UUID's 32 hex digits, giving ids such as "staff-0f3a9c417be2", and
// records each one in "issuedIds".
QString newId(LocalStore& store, const QString& prefix) {
    QJsonArray& issued = store.collection(QStringLiteral("issuedIds"));
    const QString id =
        prefix + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128).left(12);
    issued.append(id);
    return id;
}

std::optional<QDateTime> instant(const QJsonValue& value) {
    if (!value.isString() || value.toString().isEmpty()) {
        return std::nullopt;
    }
    QDateTime t = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!t.isValid()) {
        t = QDateTime::fromString(value.toString(), Qt::ISODate);
    }
    if (!t.isValid()) {
        return std::nullopt;
    }
    // Text without "Z" or an offset parses as the machine's local time. Setting the zone keeps the
    // clock reading, so "2024-05-01T09:00:00" becomes 09:00 UTC on any machine.
    if (t.timeSpec() == Qt::LocalTime) {
        t.setTimeZone(QTimeZone::utc());
    }
    return t.toUTC();
}

QString wireTime(const QDateTime& t, const QTimeZone& zone) {
    const QDateTime local = t.toTimeZone(zone);
    const int offset = local.offsetFromUtc();
    // The sign is written separately, so the offset is made positive before it is split: -12600
    // seconds gives 210 minutes and "-03:30".
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString utcText(const QDateTime& t) {
    return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

qsizetype indexOf(const QJsonArray& records, const QString& value, const QString& key) {
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records.at(i).toObject().value(key).toString() == value) {
            return i;
        }
    }
    return -1;
}

qsizetype staffIndex(const QJsonArray& staff, const QString& staffId) {
    // indexOf reads a missing key as an empty string, so an empty id would otherwise match the
    // first record without a "userId".
    if (staffId.isEmpty()) {
        return -1;
    }
    const qsizetype byId = indexOf(staff, staffId);
    return byId >= 0 ? byId : indexOf(staff, staffId, QStringLiteral("userId"));
}

QString storedProviderId(const QJsonObject& member) {
    const QString userId = member.value(QStringLiteral("userId")).toString();
    return userId.isEmpty() ? member.value(QStringLiteral("id")).toString() : userId;
}

bool sameStaff(const QJsonArray& staff, const QString& a, const QString& b) {
    // Equal ids need no lookup and match even when no member has them; two empty ids do not match.
    if (a == b) {
        return !a.isEmpty();
    }
    const qsizetype at = staffIndex(staff, a);
    return at >= 0 && at == staffIndex(staff, b);
}

// The merge is shallow: a nested object or array in the patch replaces the stored one whole. A
// null leaves the old value, so callers must clear a field themselves.
QJsonObject merged(QJsonObject record, const QJsonObject& patch) {
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        if (!it.value().isNull() && !it.value().isUndefined() && it.key() != QStringLiteral("id")) {
            record.insert(it.key(), it.value());
        }
    }
    return record;
}

LocalReply pagedEnvelope(const QJsonArray& all, int page, int size) {
    page = std::max(page, 0);
    size = size > 0 ? size : 20;
    const qsizetype total = all.size();
    // Rounds up: 45 records at 20 a page give 64 / 20 = 3 pages, and page 2 holds records 40 to
    // 44. An empty list has 0 pages.
    const int totalPages = static_cast<int>((total + size - 1) / size);
    QJsonArray rows;
    for (qsizetype i = qsizetype(page) * size; i < total && i < qsizetype(page + 1) * size; ++i) {
        rows.append(all.at(i));
    }
    const QJsonObject pagination{{QStringLiteral("page"), page},
                                 {QStringLiteral("pageSize"), size},
                                 {QStringLiteral("limit"), size},
                                 {QStringLiteral("total"), total},
                                 {QStringLiteral("totalItems"), total},
                                 {QStringLiteral("totalPages"), totalPages},
                                 {QStringLiteral("hasNext"), page + 1 < totalPages},
                                 {QStringLiteral("hasPrevious"), page > 0}};
    return LocalReply::json(QJsonObject{{QStringLiteral("statusCode"), 200},
                                        {QStringLiteral("success"), true},
                                        {QStringLiteral("data"), rows},
                                        {QStringLiteral("message"), QString()},
                                        {QStringLiteral("pagination"), pagination}});
}

LocalReply nestedEnvelope(const QJsonValue& data) {
    QJsonObject inner{{QStringLiteral("statusCode"), 200},
                      {QStringLiteral("success"), true},
                      {QStringLiteral("message"), QString()}};
    // An undefined value leaves "data" out, while a JSON null is sent as null.
    if (!data.isUndefined()) {
        inner.insert(QStringLiteral("data"), data);
    }
    return LocalReply::envelope(inner);
}

// Takes the bare file name without its extension. A missing file or unparsable JSON yields an
// empty array, with no error reported.
QJsonArray seedArray(const QString& name) {
    QFile file(QStringLiteral(":/localserver/seed/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).array();
}

}  // namespace scheduling
