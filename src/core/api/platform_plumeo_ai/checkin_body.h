#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

struct ServiceModel;

// The kiosk's booking body for PlatformPlumeoAIClient::checkin with the keys "source",
// "label", "products", "customerId", "isReminderSMS", "isReminderEmail", "date", "note".
// Every chosen service becomes one product {"id", "anyone": false, "providerId", "label"}:
// the chosen staff member's id, or "" with the label "Anyone" when the choice is the
// pseudo member "anyone" (and "" when no one is chosen), so that no chosen service is
// lost. Without any service the one product is {"id": "", "anyone": true}. "date" is `now`
// in UTC as "yyyy-MM-ddTHH:mm:ss.SSS" followed by "Z".
QJsonObject checkinBody(const QString& customerId, const QList<ServiceModel>& chosen,
                        const QDateTime& now);
