#include "audit_recorder.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <array>

#include "local_store.h"
#include "routes/route_support.h"

namespace {

struct Rule {
    const char* method;
    const char* pattern;  // "{x}" matches one segment; "{id}" names the resource
    const char* action;
    const char* resourceType;
    const char* collection;  // where the resource lives ("" for bookings)
};

// Status changes and cancellations are recorded by their routes themselves.
constexpr std::array kRules{
    Rule{"POST", "/scheduling/v3/scheduling/appointments", "CREATE_APPOINTMENT", "appointment", ""},
    Rule{"PUT", "/scheduling/v3/scheduling/appointments", "EDIT_APPOINTMENT", "appointment", ""},
    Rule{"POST", "/scheduling/v3/scheduling/appointments/block-time", "CREATE_BLOCKED_TIME",
         "appointment", ""},
    Rule{"PUT", "/scheduling/v3/scheduling/appointments/block-time/{id}", "EDIT_BLOCKED_TIME",
         "appointment", ""},
    Rule{"POST", "/scheduling/v3/scheduling/providers", "CREATE_STAFF", "provider", "staff"},
    Rule{"PUT", "/scheduling/v3/scheduling/providers/{id}", "EDIT_STAFF", "provider", "staff"},
    Rule{"POST", "/scheduling/v3/scheduling/providers/{x}/time-off", "CREATE_TIME_OFF", "time_off",
         "timeOffs"},
    Rule{"PUT", "/scheduling/v3/scheduling/providers/{x}/time-off/{id}", "EDIT_TIME_OFF",
         "time_off", "timeOffs"},
    Rule{"DELETE", "/scheduling/v3/scheduling/providers/{x}/time-off/{id}", "DELETE_TIME_OFF",
         "time_off", "timeOffs"},
    Rule{"POST", "/scheduling/v3/scheduling/products", "CREATE_SERVICE", "product", "services"},
    Rule{"PUT", "/scheduling/v3/scheduling/products/{id}", "EDIT_SERVICE", "product", "services"},
    Rule{"DELETE", "/scheduling/v3/scheduling/products/{id}", "DELETE_SERVICE", "product",
         "services"},
    Rule{"POST", "/scheduling/v3/scheduling/catalogs", "CREATE_CATEGORY", "catalog", "categories"},
    Rule{"PUT", "/scheduling/v3/scheduling/catalogs/{id}", "EDIT_CATEGORY", "catalog",
         "categories"},
    Rule{"DELETE", "/scheduling/v3/scheduling/catalogs/{id}", "DELETE_CATEGORY", "catalog",
         "categories"},
    // The shop's own details (its name among them); "shop" is the chosen or a listed shop.
    Rule{"PUT", "/v3/tenant/shops/{id}", "EDIT_SHOP", "shop", "shop"},
};

// The "{id}" segment of the path when the path has the rule's shape; an empty text for a
// match without one; none when the path does not match.
std::optional<QString> match(const Rule& rule, const LocalRequest& request) {
    if (request.method != rule.method) {
        return std::nullopt;
    }
    const QStringList want = QString::fromLatin1(rule.pattern).split(QLatin1Char('/'));
    const QStringList got = request.path.split(QLatin1Char('/'));
    if (want.size() != got.size()) {
        return std::nullopt;
    }
    QString id;
    for (qsizetype i = 0; i < want.size(); ++i) {
        if (want.at(i).startsWith(QLatin1Char('{'))) {
            if (want.at(i) == QLatin1String("{id}")) {
                id = QUrl::fromPercentEncoding(got.at(i).toUtf8());
            }
        } else if (want.at(i) != got.at(i)) {
            return std::nullopt;
        }
    }
    return id;
}

QJsonObject recordById(const QJsonArray& records, const QString& id) {
    for (const QJsonValue& v : records) {
        if (v.toObject().value(QStringLiteral("id")).toString() == id) {
            return v.toObject();
        }
    }
    return {};
}

// The booking's items (or the blocked time) of a group id, as the trail keeps them.
QJsonArray groupItems(const LocalStore& store, const QString& groupId) {
    QJsonArray items;
    for (const QJsonValue& v : store.collection(QStringLiteral("appointments"))) {
        const QJsonObject item = v.toObject();
        if (item.value(QStringLiteral("appointmentId")).toString() == groupId ||
            item.value(QStringLiteral("id")).toString() == groupId) {
            items.append(item);
        }
    }
    return items;
}

// The id a booking request names: the path's, else the body's "id" or "appointmentId".
QString bookingId(const QString& fromPath, const LocalRequest& request) {
    if (!fromPath.isEmpty()) {
        return fromPath;
    }
    const QJsonObject body = request.jsonObject();
    const QString id = body.value(QStringLiteral("id")).toString();
    return id.isEmpty() ? body.value(QStringLiteral("appointmentId")).toString() : id;
}

// The id of what a create made, from the reply's data (an object or a list of items).
QString createdId(const QJsonValue& data, bool booking) {
    const QJsonObject first = data.isArray() ? data.toArray().first().toObject() : data.toObject();
    if (booking) {
        const QString group = first.value(QStringLiteral("appointmentId")).toString();
        if (!group.isEmpty()) {
            return group;
        }
    }
    return first.value(QStringLiteral("id")).toString();
}

// Which part of the staff record an edit changed, as the trail names it.
QString staffTab(const QJsonValue& before, const QJsonValue& after) {
    const auto hours = [](const QJsonValue& member) {
        return member.toObject()
            .value(QStringLiteral("metadata"))
            .toObject()
            .value(QStringLiteral("businessHours"));
    };
    return hours(before) != hours(after) ? QStringLiteral("Working Hours")
                                         : QStringLiteral("Details");
}

QString roleOf(const QJsonObject& account) {
    const QJsonArray roles = account.value(QStringLiteral("roles")).toArray();
    return roles.contains(QStringLiteral("Staff")) ? QStringLiteral("ROLE_PROVIDER")
                                                   : QStringLiteral("ROLE_SHOP_ADMIN");
}

}  // namespace

std::optional<AuditRecorder::Pending> AuditRecorder::begin(const LocalRequest& request) const {
    for (const Rule& rule : kRules) {
        const std::optional<QString> id = match(rule, request);
        if (!id) {
            continue;
        }
        Pending p{QString::fromLatin1(rule.action), QString::fromLatin1(rule.resourceType), *id,
                  QJsonValue()};
        const QString collection = QString::fromLatin1(rule.collection);
        if (collection.isEmpty()) {
            p.resourceId =
                p.action.startsWith(QLatin1String("CREATE")) ? QString() : bookingId(*id, request);
            if (!p.resourceId.isEmpty()) {
                p.before =
                    QJsonObject{{QStringLiteral("items"), groupItems(*m_store, p.resourceId)}};
            }
        } else if (!p.resourceId.isEmpty()) {
            // "PUT .../order" and the like name no record: no trace.
            const QJsonObject record =
                collection == QLatin1String("shop")
                    ? route_support::shopById(*m_store, p.resourceId).value_or(QJsonObject())
                    : recordById(m_store->collection(collection), p.resourceId);
            if (record.isEmpty()) {
                return std::nullopt;
            }
            p.before = record;
        }
        return p;
    }
    return std::nullopt;
}

void AuditRecorder::finish(const Pending& pending, const LocalRequest& request,
                           const LocalReply& reply) {
    const QJsonObject envelope = QJsonDocument::fromJson(reply.body).object();
    const QJsonValue data = envelope.value(QStringLiteral("data"));
    const bool booking = pending.resourceType == QLatin1String("appointment");
    QString id = pending.resourceId;
    if (id.isEmpty()) {
        id = createdId(data, booking);
    }
    QJsonObject event{
        {QStringLiteral("action"), pending.action},
        {QStringLiteral("resource_type"), pending.resourceType},
        {QStringLiteral("resource_id"), id},
        {QStringLiteral("source"), QStringLiteral("SHOP_APP")},
        {QStringLiteral("timestamp"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
    };
    QJsonArray& trail = m_store->collection(QStringLiteral("auditTrail"));
    event.insert(QStringLiteral("id"), QStringLiteral("evt-local-%1").arg(trail.size() + 1));
    if (const auto account = route_support::sessionAccount(*m_store, request)) {
        event.insert(QStringLiteral("actor_email"), account->value(QStringLiteral("username")));
        event.insert(QStringLiteral("actor_role"), roleOf(*account));
    }
    if (!pending.before.isUndefined() && !pending.before.isNull()) {
        event.insert(QStringLiteral("before"), pending.before);
    }
    if (booking) {
        if (!pending.action.startsWith(QLatin1String("DELETE"))) {
            event.insert(QStringLiteral("after"), groupItems(*m_store, id));
        }
    } else if (data.isObject()) {
        event.insert(QStringLiteral("after"), data);
    }
    // Where the write came from, and for a staff edit which part of the record.
    QJsonObject metadata{{QStringLiteral("source"), QStringLiteral("SHOP_APP")}};
    if (pending.action == QLatin1String("EDIT_STAFF")) {
        metadata.insert(QStringLiteral("tab"), staffTab(pending.before, data));
    }
    event.insert(QStringLiteral("metadata"), metadata);
    // Newest first, as the trail is read.
    trail.insert(0, event);
}
