#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

class LocalRouter;
class LocalStore;

// The shop's audit trail, newest first, in pages by cursor, and the trail of one resource.
void registerAuditRoutes(LocalRouter& router, LocalStore& store);

// Moves the seeded trail by whole days of the shop's zone so that its newest day is the
// day of `now` there, keeping the spacing and local times of its events (the demo's trail
// always ends today). A trail holds no event later than now: before the time of the newest
// seeded event the trail ends the day before.
void placeAuditTrailUpTo(LocalStore& store, const QDateTime& now);

// Adds an event of the shop owner to the front of the trail (newest first), stamped now.
void appendAuditEvent(LocalStore& store, const QString& action, const QString& resourceId,
                      const QJsonValue& before, const QJsonValue& after);
