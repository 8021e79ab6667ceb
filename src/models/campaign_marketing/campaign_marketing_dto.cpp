/*
 * Writes a campaign as a JSON object with all its keys present. Text members go through
 * json_write, the status through its type's JSON text, and dates through utcText; the QJsonValue
 * members are inserted unchanged.
 */
#include "models/campaign_marketing/campaign_marketing_dto.h"

#include "models/base/json_reader.h"

namespace {

QString utcText(const QDateTime& value) {
    // The "Z" is appended as plain text, so toUTC must come first: 09:30 at +07:00 is written as
    // 02:30:00.000Z.
    return value.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

}  // namespace

QJsonObject CampaignMarketingDTO::toJson() const {
    QJsonObject out;
    out.insert(QStringLiteral("id"), json_write::value(id));
    out.insert(QStringLiteral("name"), json_write::value(name));
    // A default QJsonValue is null, not undefined; inserting an undefined one would remove the
    // key.
    out.insert(QStringLiteral("content"), content);
    out.insert(QStringLiteral("status"), campaignMarketingTypeValue(status));
    out.insert(QStringLiteral("jsonFile"), jsonFile);
    out.insert(QStringLiteral("clientSegmentId"), clientSegmentId);
    out.insert(QStringLiteral("filters"), filters);
    out.insert(QStringLiteral("clientCount"), clientCount);
    out.insert(QStringLiteral("lockedByUserId"), lockedByUserId);
    out.insert(QStringLiteral("lockedByFullName"), lockedByFullName);
    out.insert(QStringLiteral("lockId"), lockId);
    out.insert(QStringLiteral("createdAt"),
               createdAt ? QJsonValue(utcText(*createdAt)) : QJsonValue());
    out.insert(QStringLiteral("updatedAt"), utcText(updatedAt));
    out.insert(QStringLiteral("sendAt"), utcText(sendAt));
    return out;
}
