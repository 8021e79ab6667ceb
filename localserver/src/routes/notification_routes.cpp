/*
 * Lists notifications with their counts and marks them read, one by one or all together. A message
 * belongs to a recipient through its identity id and, where one is given, its identity type. The
 * read state is the "isRead" member of the stored record, so the counts follow from whatever the
 * other two routes have written.
 */
#include "routes/notification_routes.h"

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kNotifications = QStringLiteral("notifications");

// An empty type matches messages of all types for that id; a list request without "identityType"
// and the read-all route rely on this.
bool addressedTo(const QJsonObject& n, const QString& identityId, const QString& identityType) {
    return n.value(QStringLiteral("identityId")).toString() == identityId &&
           (identityType.isEmpty() ||
            n.value(QStringLiteral("identityType")).toString() == identityType);
}

}  // namespace

void registerNotificationRoutes(LocalRouter& router, LocalStore& store) {
    // Done at registration, before the handlers below can be called.
    seedCollection(store, kNotifications);
    const QString base = QStringLiteral("/api/v3/notification/messages");

    // Registered before "{messageId}", which would take "success" as an id.
    router.on("GET", base + QStringLiteral("/success"), [&store](const LocalRequest& r) {
        const QString id = r.query.queryItemValue(QStringLiteral("identityId"), QUrl::FullyDecoded);
        const QString type =
            r.query.queryItemValue(QStringLiteral("identityType"), QUrl::FullyDecoded);
        QJsonArray messages;
        int read = 0;
        for (const QJsonValue& v : store.collection(kNotifications)) {
            const QJsonObject n = v.toObject();
            if (addressedTo(n, id, type)) {
                messages.append(n);
                // A message without "isRead" counts as unread. With five messages of which two are
                // read, the reply says 2 read and 3 unread.
                read += n.value(QStringLiteral("isRead")).toBool() ? 1 : 0;
            }
        }
        return LocalReply::envelope(
            QJsonObject{{QStringLiteral("total"), messages.size()},
                        {QStringLiteral("readCount"), read},
                        {QStringLiteral("unreadCount"), messages.size() - read},
                        {QStringLiteral("messages"), messages}});
    });

    router.on("GET", base + QStringLiteral("/{messageId}"), [&store](const LocalRequest& r) {
        auto n = recordBy(store, kNotifications, QStringLiteral("messageId"),
                          r.params.value(QStringLiteral("messageId")));
        if (!n) {
            return LocalReply::failure(404, QStringLiteral("Message not found"));
        }
        // The reply is built after this change, so the message already shows as read in it.
        n->insert(QStringLiteral("isRead"), true);
        upsertBy(store, kNotifications, QStringLiteral("messageId"), *n);
        return LocalReply::envelope(*n);
    });

    router.on("POST", base + QStringLiteral("/read-all"), [&store](const LocalRequest& r) {
        const QString id = r.jsonObject().value(QStringLiteral("identityId")).toString();
        QJsonArray& all = store.collection(kNotifications);
        int changed = 0;
        for (qsizetype i = 0; i < all.size(); ++i) {
            // Array elements come out as copies, so the changed one has to be put back. Replacing
            // keeps the size, and the index stays valid.
            QJsonObject n = all.at(i).toObject();
            if (addressedTo(n, id, QString()) && !n.value(QStringLiteral("isRead")).toBool()) {
                n.insert(QStringLiteral("isRead"), true);
                all.replace(i, n);
                ++changed;
            }
        }
        // The number of messages changed by this call; repeating it at once gives 0.
        return LocalReply::envelope(changed);
    });
}
