/*
 * Talks to the document database over REST and turns repeated queries into a stream of changes.
 * signInAnonymously comes first, because runQuery sends the token it stored. A QueryWatch made by
 * watch does nothing until start has run the first query; after that its timer calls poll, which
 * compares each answer with m_last and signals only a difference. The coroutines resume on the
 * event loop, so the watch checks after each await whether it still exists and whether it was
 * cancelled.
 */
#include "core/realtime/document_database.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrlQuery>

#include "core/logging/app_logger.h"
#include "core/realtime/document_value.h"

namespace {

constexpr int kTimeoutMs = 20000;

QNetworkRequest jsonRequest(const QUrl& url) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(kTimeoutMs);
    return request;
}

// Removes all trailing slashes, as the paths added later begin with one: "base//" becomes "base".
QString trimmed(QString base) {
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base;
}

// The value is wrapped in the database's typed form, so a number 5 is sent as an integerValue "5"
// and compared as a number, not as text.
QJsonObject fieldFilter(const QString& field, const char* op, const QJsonValue& value) {
    return QJsonObject{
        {QStringLiteral("fieldFilter"),
         QJsonObject{{QStringLiteral("field"), QJsonObject{{QStringLiteral("fieldPath"), field}}},
                     {QStringLiteral("op"), QString::fromLatin1(op)},
                     {QStringLiteral("value"), document_value::fromPlain(value)}}}};
}

}  // namespace

QJsonValue WatchedDocument::field(const QString& key) const {
    // Asked first because value gives Undefined for a missing key without any error. A field that
    // is present but null passes and is returned as null.
    if (!data.contains(key)) {
        throw DocumentDatabaseError("document " + name.toStdString() + " has no field " +
                                    key.toStdString());
    }
    return data.value(key);
}

DocumentDatabase::DocumentDatabase(CloudOptions options, QObject* parent)
    : QObject(parent),
      m_options(std::move(options)),
      m_network(std::make_unique<QNetworkAccessManager>()) {}

DocumentDatabase::~DocumentDatabase() = default;

QCoro::Task<> DocumentDatabase::signInAnonymously() {
    if (!m_options.isComplete()) {
        throw DocumentDatabaseError("the cloud project's options are not set");
    }
    QUrl url(trimmed(m_options.authUrl) + QStringLiteral("/v1/accounts:signUp"));
    url.setQuery(QUrlQuery{{QStringLiteral("key"), m_options.apiKey}});
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("returnSecureToken"), true}})
                                .toJson(QJsonDocument::Compact);
    std::unique_ptr<QNetworkReply> reply(m_network->post(jsonRequest(url), body));
    co_await reply.get();
    // HTTP error statuses count as errors here too, not only failures of the connection.
    if (reply->error() != QNetworkReply::NoError) {
        throw DocumentDatabaseError("anonymous sign-in failed: " +
                                    reply->errorString().toStdString());
    }
    // A body that is not JSON, or has no such member, falls through these steps to an empty
    // string, so the one check below covers every case.
    const QString token = QJsonDocument::fromJson(reply->readAll())
                              .object()
                              .value(QStringLiteral("idToken"))
                              .toString();
    if (token.isEmpty()) {
        throw DocumentDatabaseError("anonymous sign-in gave no token");
    }
    // Set only after success, so a failed sign-in leaves an earlier token in place.
    m_idToken = token;
}

// The query is held by reference, and a coroutine does not extend its life. It is read only before
// the first await, while the caller's object is still there; a use after the await would need a
// copy.
QCoro::Task<DocumentResultSet> DocumentDatabase::runQuery(const DocumentQuery& query) {
    const QUrl url(trimmed(m_options.databaseUrl) + QStringLiteral("/v1/projects/") +
                   QString::fromLatin1(QUrl::toPercentEncoding(m_options.projectId)) +
                   QStringLiteral("/databases/(default)/documents:runQuery"));
    // Both filters must hold, and the order is by the field of the greater-than filter.
    const QJsonObject structured{
        {QStringLiteral("from"),
         QJsonArray{QJsonObject{{QStringLiteral("collectionId"), query.collection}}}},
        {QStringLiteral("where"),
         QJsonObject{
             {QStringLiteral("compositeFilter"),
              QJsonObject{{QStringLiteral("op"), QStringLiteral("AND")},
                          {QStringLiteral("filters"),
                           QJsonArray{fieldFilter(query.equalField, "EQUAL", query.equalValue),
                                      fieldFilter(query.greaterField, "GREATER_THAN",
                                                  query.greaterValue)}}}}}},
        {QStringLiteral("orderBy"),
         QJsonArray{QJsonObject{{QStringLiteral("field"),
                                 QJsonObject{{QStringLiteral("fieldPath"), query.greaterField}}},
                                {QStringLiteral("direction"), QStringLiteral("ASCENDING")}}}}};
    QNetworkRequest request = jsonRequest(url);
    request.setRawHeader("Authorization", "Bearer " + m_idToken.toUtf8());
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("structuredQuery"), structured}})
            .toJson(QJsonDocument::Compact);
    std::unique_ptr<QNetworkReply> reply(m_network->post(request, body));
    co_await reply.get();
    if (reply->error() != QNetworkReply::NoError) {
        throw DocumentDatabaseError("document query failed: " + reply->errorString().toStdString());
    }
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    // A successful answer is an array of rows; a body that cannot be parsed gives a document that
    // is not an array and ends here too.
    if (!doc.isArray()) {
        throw DocumentDatabaseError("document query gave no result list");
    }
    DocumentResultSet out;
    for (const QJsonValue& row : doc.array()) {
        const QJsonObject document = row.toObject().value(QStringLiteral("document")).toObject();
        if (document.isEmpty()) {
            continue;  // a row that only carries the read time
        }
        out.append(WatchedDocument{
            document.value(QStringLiteral("name")).toString(),
            document_value::fieldsToPlain(document.value(QStringLiteral("fields")).toObject()),
            document.value(QStringLiteral("updateTime")).toString()});
    }
    co_return out;
}

// The watch keeps a reference to this database, so the database must outlive it.
std::unique_ptr<QueryWatch> DocumentDatabase::watch(DocumentQuery query,
                                                    std::chrono::milliseconds interval) {
    return std::make_unique<QueryWatch>(*this, std::move(query), interval);
}

QueryWatch::QueryWatch(DocumentDatabase& database, DocumentQuery query,
                       std::chrono::milliseconds interval)
    : m_database(database), m_query(std::move(query)) {
    m_timer.setInterval(interval);
    // The task is dropped, which does not stop the coroutine; nobody receives its exceptions, so
    // poll catches query failures itself.
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
}

QueryWatch::~QueryWatch() {
    cancel();
}

QCoro::Task<> QueryWatch::start() {
    // The first query establishes the watch: its failure fails the start.
    QPointer<QueryWatch> self(this);
    const DocumentResultSet first = co_await m_database.runQuery(m_query);
    // The watch may have been destroyed or cancelled during the query. self is tested first,
    // because m_cancelled must not be read once the object is gone.
    if (!self || m_cancelled) {
        co_return;
    }
    // Stored even when empty, as the base for the first poll. An empty first result is not
    // signalled, but a later change from some documents to none is.
    m_last = first;
    if (!first.isEmpty()) {
        Q_EMIT resultSet(first);
    }
    m_timer.start();
}

// m_cancelled is never reset, so a cancelled watch cannot be started again: start would run its
// query and return. The flag also silences the result of a query already under way, which stopping
// the timer cannot do.
void QueryWatch::cancel() {
    m_cancelled = true;
    m_timer.stop();
}

QCoro::Task<> QueryWatch::poll() {
    // A tick that comes while a query is still running is skipped, so answers cannot overtake each
    // other. With a 5 s interval and a 12 s query, the ticks at 5 s and 10 s into it do nothing.
    if (m_inFlight || m_cancelled) {
        co_return;
    }
    m_inFlight = true;
    QPointer<QueryWatch> self(this);
    try {
        const DocumentResultSet set = co_await m_database.runQuery(m_query);
        if (!self) {
            co_return;
        }
        // Cleared on the failure path as well; left set, it would make every later tick return at
        // once.
        m_inFlight = false;
        // The comparison covers name, fields, update time and order, so a document written again
        // with the same fields but a new update time counts as a change.
        if (!m_cancelled && set != m_last) {
            m_last = set;
            Q_EMIT resultSet(set);
        }
    } catch (const std::exception& e) {
        if (!self) {
            co_return;
        }
        // The timer keeps running and m_last stays as it was, so the next tick tries again and a
        // recovery is signalled only if the documents differ from the last known set.
        m_inFlight = false;
        logError(QStringLiteral("firestore watch failed"), {.error = loggedError(e)});
        Q_EMIT failed(QString::fromUtf8(e.what()));
    }
}
