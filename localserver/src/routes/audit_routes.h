#pragma once

#include <QJsonValue>
#include <QString>

class LocalRouter;
class LocalStore;

// The shop's audit trail, newest first, in pages by cursor, and the trail of one resource.
void registerAuditRoutes(LocalRouter& router, LocalStore& store);

// Adds an event of the shop owner to the front of the trail (newest first), stamped now.
void appendAuditEvent(LocalStore& store, const QString& action, const QString& resourceId,
                      const QJsonValue& before, const QJsonValue& after);
