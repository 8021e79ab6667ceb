#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "core/realtime/cloud_options.h"

class QNetworkAccessManager;

// A failed sign-in or query of the document database.
class DocumentDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One document of a result set: its name, its fields as plain JSON, its update time.
struct WatchedDocument {
    QString name;
    QJsonObject data;
    QString updateTime;

    // A field by name; throws DocumentDatabaseError when the document has none.
    QJsonValue field(const QString& key) const;
    friend bool operator==(const WatchedDocument&, const WatchedDocument&) = default;
};

using DocumentResultSet = QList<WatchedDocument>;

// Documents of one collection whose equalField equals equalValue and whose greaterField
// is greater than greaterValue, ordered by greaterField ascending.
struct DocumentQuery {
    QString collection;
    QString equalField;
    QJsonValue equalValue;
    QString greaterField;
    QJsonValue greaterValue;
};

class DocumentDatabase;

// A running watch: polls its query and reports each result set that differs from the
// previous one (every matching document, not only the changed ones), like a snapshot
// stream. Destroying or cancelling it stops the polling.
class QueryWatch : public QObject {
    Q_OBJECT
public:
    QueryWatch(DocumentDatabase& database, DocumentQuery query, std::chrono::milliseconds interval);
    ~QueryWatch() override;

    // Runs the query once and starts polling; fails when that first query fails.
    QCoro::Task<> start();
    void cancel();
    bool isActive() const { return m_timer.isActive(); }

Q_SIGNALS:
    void resultSet(const DocumentResultSet& documents);
    void failed(const QString& error);

private:
    QCoro::Task<> poll();

    DocumentDatabase& m_database;
    DocumentQuery m_query;
    QTimer m_timer;
    bool m_inFlight = false;
    bool m_cancelled = false;
    std::optional<DocumentResultSet> m_last;
};

// A small client of the cloud document database's REST interface: anonymous sign-in
// and structured queries.
class DocumentDatabase : public QObject {
    Q_OBJECT
public:
    explicit DocumentDatabase(CloudOptions options, QObject* parent = nullptr);
    ~DocumentDatabase() override;

    const CloudOptions& options() const { return m_options; }
    bool isSignedIn() const { return !m_idToken.isEmpty(); }

    QCoro::Task<> signInAnonymously();
    QCoro::Task<DocumentResultSet> runQuery(const DocumentQuery& query);

    std::unique_ptr<QueryWatch> watch(DocumentQuery query, std::chrono::milliseconds interval);

private:
    CloudOptions m_options;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QString m_idToken;
};
