#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

#include "models/activity/activity_diff.h"
#include "models/activity/activity_type.h"

// One audit-trail event: who changed what, from where, with the state before and after
// the change as raw JSON. Everything the views show is derived on demand; the change
// lines are computed once, on their first read, and kept.
struct ActivityDto {
    std::optional<ActivityType> action;
    std::optional<QString> actorRole;    // "ROLE_SHOP_ADMIN", ...
    std::optional<QString> actorEmail;   // who acted
    std::optional<QDateTime> timestamp;  // device-local time
    std::optional<QString> resourceId;   // an appointment id for appointment actions
    std::optional<QString> resourceType;
    std::optional<QJsonObject> before;
    QJsonValue after;  // an object for most actions, an array of items for appointments
    std::optional<QJsonObject> metadata;  // "source", "tab"

    static ActivityDto fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // Where the change came from ("SHOP_APP", ...), when it is a non-empty text.
    std::optional<QString> source() const;
    // "from " and the source's label (or the source itself when it has none).
    std::optional<QString> fromSource() const;
    // The label of a source text ("SHOP_APP" gives Shop App); a source without one is
    // written as words ("BOOKING_SITE" gives Booking Site).
    static QString sourceLabel(const QString& source);
    // "<e-mail> - <role label>", or the role label alone; none without either.
    std::optional<QString> actorDisplayName() const;
    // "#" and the last five characters of the resource id; none for an empty id.
    std::optional<QString> bookingId() const;
    // "*note: " and the before state's note, when it is a non-empty text.
    std::optional<QString> note() const;
    // The object elements of the before state's "items".
    QList<QJsonObject> beforeItems() const;
    // The object elements of the after state when it is an array.
    QList<QJsonObject> afterItems() const;
    // The first after item's "fromDate", else the before state's, in the shop's zone.
    std::optional<QDateTime> appointmentTime() const;
    // The event's sentence: source, phrase and the action's further parts.
    QString describeActivity() const;
    // The change lines; computed on the first read, the same list afterwards.
    const QList<ActivityDiff>& computedDiffs() const;

private:
    std::optional<QString> entityName() const;
    std::optional<QString> blockedTimeStaffName() const;

    mutable std::optional<QList<ActivityDiff>> m_computedDiffs;
};

// One page of the audit trail.
struct AuditTrailResponseDto {
    std::optional<QList<ActivityDto>> events;
    std::optional<bool> hasMore;
    std::optional<QString> cursor;  // the opaque position of the next page

    static AuditTrailResponseDto fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
