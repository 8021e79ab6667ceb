#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "local_reply.h"
#include "local_request.h"

class LocalStore;

// Helpers shared by the stand-in's service routes.
namespace route_support {

// Loads seed/<name>.json into the collection of that name unless it already holds records.
void seedCollection(LocalStore& store, const QString& name);

// The index of the first record whose `key` equals `value`, or -1.
qsizetype indexOf(const QJsonArray& records, const QString& key, const QString& value);
// The first record whose `key` equals `value`, or none.
std::optional<QJsonObject> recordBy(const LocalStore& store, const QString& collection,
                                    const QString& key, const QString& value);
// Replaces the record whose `key` equals the record's own value of it, or appends it.
void upsertBy(LocalStore& store, const QString& collection, const QString& key,
              const QJsonObject& record);

// A new id of the form prefix-N, unique within the store.
QString newId(LocalStore& store, const QString& prefix);

// The digits of a phone number as it may be written ("+1 (555) 010-0001", "15550100001").
QString phoneDigits(const QString& text);
// Whether a phone written in any form is the number `national` with the country `code`.
bool samePhone(const QString& written, const QString& code, const QString& national);

// The bearer token of a request (empty without one).
QString bearerToken(const LocalRequest& request);
// The shop a request works on: the "X-Tenant-Id" header, else the demo shop.
QString tenantId(const LocalRequest& request, const LocalStore& store);

// The signed-in account of a request: the session of its token, or for a token that the
// refresh route handed out, the latest session. None when nobody has signed in.
std::optional<QJsonObject> sessionAccount(const LocalStore& store, const LocalRequest& request);

// A refusal in the services' own form: {"statusCode", "success": false, "messageKey",
// "message"}.
LocalReply refusal(int status, const QString& messageKey, const QString& message);

// The shop with that id (the demo shop or one registered since), or none.
std::optional<QJsonObject> shopById(const LocalStore& store, const QString& id);
void saveShop(LocalStore& store, const QJsonObject& shop);

// A customer record of the store as the identity service answers it.
QJsonObject customerJson(const QJsonObject& record);

// Prints a line on the stand-in's own console (never into an answer).
void printOnConsole(const QString& line);

}  // namespace route_support
