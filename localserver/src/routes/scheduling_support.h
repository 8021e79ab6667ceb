#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTimeZone>
#include <optional>

#include "local_reply.h"

class LocalStore;

// Helpers shared by the scheduling, staff, catalogue, time-off and conversation routes.
namespace scheduling {

// A new record id with the given prefix, unique within the store.
QString newId(LocalStore& store, const QString& prefix);

// An ISO-8601 instant ("Z", an offset, or none for UTC); none when unreadable.
std::optional<QDateTime> instant(const QJsonValue& value);
// "yyyy-MM-ddTHH:mm:ss" in the zone followed by its offset, as the platform writes it.
QString wireTime(const QDateTime& t, const QTimeZone& zone);
// The instant in UTC with milliseconds and "Z".
QString utcText(const QDateTime& t);

// Index of the record whose `key` equals `value`, or -1.
qsizetype indexOf(const QJsonArray& records, const QString& value,
                  const QString& key = QStringLiteral("id"));

// The record of `records` whose "id" or "userId" equals the staff id given by a client
// (the scheduling services accept either).
qsizetype staffIndex(const QJsonArray& staff, const QString& staffId);

// The id a stored item names its staff member by: the user id, else the record id.
QString storedProviderId(const QJsonObject& member);
// Whether two staff ids (record or user id) name the same member.
bool sameStaff(const QJsonArray& staff, const QString& a, const QString& b);

// The present, non-null members of `patch` copied over `record`.
QJsonObject merged(QJsonObject record, const QJsonObject& patch);

// The paged envelope {"statusCode", "success", "data", "message", "pagination"}; pages
// count from 0.
LocalReply pagedEnvelope(const QJsonArray& all, int page, int size);

// A refusal with an HTTP status and the service's message.
inline LocalReply refuse(int status, const QString& message) {
    return LocalReply::failure(status, message);
}

// The answer of the mobile back end: an envelope whose "data" is a whole envelope.
LocalReply nestedEnvelope(const QJsonValue& data);

// A seed collection placed relative to today, loaded once into the store when empty.
QJsonArray seedArray(const QString& name);

}  // namespace scheduling
