#pragma once

#include <QJsonArray>

class LocalStore;

// Announces changed appointment groups the way the realtime document database does:
// after a request changed the stored appointments, one change document per changed
// group is written to "prod-appointment" (its items, or none for a deleted group), with
// a "lastUpdatedAt" later than every earlier one.
class RealtimePublisher {
public:
    explicit RealtimePublisher(LocalStore& store) : m_store(&store) {}

    // The stored appointments, to compare with after a request.
    QJsonArray snapshot() const;
    // Writes a change document for every group that differs from the snapshot.
    void publishChanges(const QJsonArray& before);

private:
    LocalStore* m_store;
    qint64 m_lastStamp = 0;
};
