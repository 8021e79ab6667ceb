#pragma once

#include <QJsonObject>
#include <QString>

class LocalRouter;
class LocalStore;

// The cloud document database's REST interface, as the realtime listener uses it:
// anonymous sign-in and structured queries over the change documents kept in the
// store's collection "documents/<collection>".
void registerDocumentRoutes(LocalRouter& router, LocalStore& store);

// Writes (or replaces) one document of a collection with plain JSON fields.
void writeDocument(LocalStore& store, const QString& collection, const QString& id,
                   const QJsonObject& fields);
