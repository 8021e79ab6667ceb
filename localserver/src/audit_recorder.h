#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

#include "local_reply.h"
#include "local_request.h"

class LocalStore;

// Appends an audit event for every successful create or edit of bookings and blocked
// time, and every successful write of staff, time off, services, categories and the
// shop's details, as the platform's own audit service does: the action, the resource,
// who acted (the session's account), when, where from (metadata "source", and for a
// staff edit the record's "tab"), and the resource as it was before and after.
class AuditRecorder {
public:
    explicit AuditRecorder(LocalStore& store) : m_store(&store) {}

    // What a request is about to change, read before it is served; none for requests
    // that leave no trace.
    struct Pending {
        QString action;
        QString resourceType;
        QString resourceId;
        QJsonValue before;
    };
    std::optional<Pending> begin(const LocalRequest& request) const;

    // Appends the event once the request succeeded.
    void finish(const Pending& pending, const LocalRequest& request, const LocalReply& reply);

private:
    LocalStore* m_store;
};
