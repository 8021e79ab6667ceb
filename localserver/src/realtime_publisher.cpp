/*
 * Finds which appointment groups a request touched by comparing the list taken before it with the
 * one stored now, and writes a change document for each group that differs. The caller takes
 * snapshot() before the store changes and hands it to publishChanges() afterwards. Both lists are
 * split by group first, so an added, edited or removed group shows up as a difference between the
 * two sides. The last stamp is kept between calls to put the documents in order.
 */
#include "realtime_publisher.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QSet>

#include "local_store.h"
#include "routes/document_routes.h"

namespace {

QHash<QString, QJsonArray> groups(const QJsonArray& items) {
    QHash<QString, QJsonArray> out;
    for (const QJsonValue& v : items) {
        const QJsonObject item = v.toObject();
        // An item without a string "appointmentId" forms a group under its own "id".
        const QString group = item.value(QStringLiteral("appointmentId"))
                                  .toString(item.value(QStringLiteral("id")).toString());
        out[group].append(item);
    }
    return out;
}

bool isMainItem(const QJsonObject& item) {
    return item.value(QStringLiteral("metadata"))
        .toObject()
        .value(QStringLiteral("isMain"))
        .toBool();
}

// The group's main item (or its first one).
QJsonObject mainItem(const QJsonArray& items) {
    for (const QJsonValue& v : items) {
        if (isMainItem(v.toObject())) {
            return v.toObject();
        }
    }
    return items.isEmpty() ? QJsonObject() : items.first().toObject();
}

// The group's items as the change document carries them: every main item lists the
// group's other items under its metadata's "includedItems" (the store keeps none).
QJsonArray documentItems(const QJsonArray& items) {
    // Gathered in a pass of their own, since a main item may stand ahead of its extras in the
    // list.
    QJsonArray extras;
    for (const QJsonValue& v : items) {
        if (!isMainItem(v.toObject())) {
            extras.append(v);
        }
    }
    QJsonArray out;
    for (const QJsonValue& v : items) {
        QJsonObject item = v.toObject();
        if (isMainItem(item)) {
            QJsonObject metadata = item.value(QStringLiteral("metadata")).toObject();
            metadata.insert(QStringLiteral("includedItems"), extras);
            item.insert(QStringLiteral("metadata"), metadata);
        }
        out.append(item);
    }
    return out;
}

}  // namespace

QJsonArray RealtimePublisher::snapshot() const {
    return m_store->collection(QStringLiteral("appointments"));
}

void RealtimePublisher::publishChanges(const QJsonArray& before) {
    const QHash<QString, QJsonArray> old = groups(before);
    const QHash<QString, QJsonArray> now = groups(snapshot());
    QSet<QString> ids;
    // Keys from both sides are needed: a deleted group is found only in the old list, a new one
    // only in the current list.
    for (auto it = old.cbegin(); it != old.cend(); ++it) {
        ids.insert(it.key());
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        ids.insert(it.key());
    }
    const QString shopId = m_store->shop().value(QStringLiteral("id")).toString();
    for (const QString& id : ids) {
        const QJsonArray items = now.value(id);
        // A group absent on one side reads as an empty array and so differs. Order counts as well:
        // items that merely changed places within their group are published.
        if (items == old.value(id)) {
            continue;
        }
        // A deleted group has no items left, so its status, dates and customer come from the old
        // main item while "items" goes out empty.
        const QJsonObject main = mainItem(items.isEmpty() ? old.value(id) : items);
        // Two groups written in the same millisecond 1000 get 1000 and 1001. The stamp also keeps
        // rising if the system clock is set back.
        m_lastStamp = std::max(QDateTime::currentMSecsSinceEpoch(), m_lastStamp + 1);
        writeDocument(
            *m_store, QStringLiteral("prod-appointment"), id,
            {{QStringLiteral("id"), id},
             {QStringLiteral("clientId"), shopId},
             {QStringLiteral("source"),
              main.value(QStringLiteral("appointmentSource")).toString(QStringLiteral("SHOP_APP"))},
             {QStringLiteral("status"), main.value(QStringLiteral("status")).toString()},
             {QStringLiteral("fromDate"), main.value(QStringLiteral("fromDate")).toString()},
             {QStringLiteral("toDate"), main.value(QStringLiteral("toDate")).toString()},
             {QStringLiteral("customerId"), main.value(QStringLiteral("customerId")).toString()},
             {QStringLiteral("items"), documentItems(items)},
             {QStringLiteral("lastUpdatedAt"), static_cast<double>(m_lastStamp)}});
    }
}
