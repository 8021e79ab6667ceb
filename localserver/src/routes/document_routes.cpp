/*
 * Imitates a document database on top of the local store. Documents are held with plain JSON
 * fields: writeDocument puts them in, and a query filters and sorts them in that form and converts
 * the fields to the database's typed values just before the reply. Filter values come in typed and
 * are made plain before they are compared. The sign-up route stands apart from the store and hands
 * out numbered anonymous identities.
 */
#include "routes/document_routes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <memory>

#include "core/realtime/document_value.h"
#include "local_router.h"
#include "local_store.h"

namespace {

// The writer and the query must build the key the same way; "changes" becomes "documents/changes".
QString collectionKey(const QString& collection) {
    return QStringLiteral("documents/") + collection;
}

// Compares two plain JSON scalars: numbers as numbers, everything else as text.
int compare(const QJsonValue& a, const QJsonValue& b) {
    if (a.isDouble() && b.isDouble()) {
        return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
    }
    // A number against a text also ends here, as text: 10 then sorts before "9", while two numbers
    // 9 and 10 compare by value.
    return QString::compare(a.toVariant().toString(), b.toVariant().toString());
}

// Tests one filter of a query. A missing field or an operator other than the two below makes the
// document fail.
bool matches(const QJsonObject& fields, const QJsonObject& filter) {
    const QJsonObject f = filter.value(QStringLiteral("fieldFilter")).toObject();
    const QString path =
        f.value(QStringLiteral("field")).toObject().value(QStringLiteral("fieldPath")).toString();
    // The path is looked up as one top-level key; a dotted path is not followed into nested
    // objects.
    if (!fields.contains(path)) {
        return false;
    }
    const QJsonValue want = document_value::toPlain(f.value(QStringLiteral("value")));
    const int order = compare(fields.value(path), want);
    const QString op = f.value(QStringLiteral("op")).toString();
    if (op == QStringLiteral("EQUAL")) {
        return order == 0;
    }
    if (op == QStringLiteral("GREATER_THAN")) {
        return order > 0;
    }
    return false;
}

LocalReply runQuery(const LocalStore& store, const LocalRequest& request) {
    if (!request.header("Authorization").startsWith("Bearer ")) {
        return LocalReply::failure(401, QStringLiteral("sign in first"));
    }
    const QJsonObject query =
        request.jsonObject().value(QStringLiteral("structuredQuery")).toObject();
    // An empty or missing array gives an undefined first element, so each further step yields an
    // empty value instead of failing.
    const QString collection = query.value(QStringLiteral("from"))
                                   .toArray()
                                   .first()
                                   .toObject()
                                   .value(QStringLiteral("collectionId"))
                                   .toString();
    // Filters are read from a composite filter. Without one the list is empty and all documents
    // pass, as all_of holds for an empty range.
    const QJsonArray filters = query.value(QStringLiteral("where"))
                                   .toObject()
                                   .value(QStringLiteral("compositeFilter"))
                                   .toObject()
                                   .value(QStringLiteral("filters"))
                                   .toArray();
    QList<QJsonObject> found;
    for (const QJsonValue& v : store.collection(collectionKey(collection))) {
        const QJsonObject doc = v.toObject();
        const QJsonObject fields = doc.value(QStringLiteral("fields")).toObject();
        if (std::all_of(filters.begin(), filters.end(),
                        [&fields](const QJsonValue& f) { return matches(fields, f.toObject()); })) {
            found.append(doc);
        }
    }
    const QString orderBy = query.value(QStringLiteral("orderBy"))
                                .toArray()
                                .first()
                                .toObject()
                                .value(QStringLiteral("field"))
                                .toObject()
                                .value(QStringLiteral("fieldPath"))
                                .toString();
    if (!orderBy.isEmpty()) {
        // Ascending, and stable so that documents with equal values keep their stored order. A
        // document without the field compares as empty text and comes before those with a value.
        std::stable_sort(
            found.begin(), found.end(), [&orderBy](const QJsonObject& a, const QJsonObject& b) {
                return compare(a.value(QStringLiteral("fields")).toObject().value(orderBy),
                               b.value(QStringLiteral("fields")).toObject().value(orderBy)) < 0;
            });
    }
    QJsonArray rows;
    // Taken once, so all rows of a reply share the same read time.
    const QString readTime = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    for (const QJsonObject& doc : found) {
        rows.append(QJsonObject{
            {QStringLiteral("document"),
             QJsonObject{
                 {QStringLiteral("name"), doc.value(QStringLiteral("name"))},
                 {QStringLiteral("fields"),
                  document_value::plainToFields(doc.value(QStringLiteral("fields")).toObject())},
                 {QStringLiteral("updateTime"), doc.value(QStringLiteral("updateTime"))}}},
            {QStringLiteral("readTime"), readTime}});
    }
    // A query without a hit still answers with one row, which has a read time but no "document"; a
    // client has to test for that member.
    if (rows.isEmpty()) {
        rows.append(QJsonObject{{QStringLiteral("readTime"), readTime}});
    }
    return LocalReply::json(rows);
}

}  // namespace

// The full name identifies a document, so the same id in the same collection replaces the earlier
// one. The replacement is whole: fields missing from the new object are gone, nothing is merged.
void writeDocument(LocalStore& store, const QString& collection, const QString& id,
                   const QJsonObject& fields) {
    // A reference into the store, so the replace and append below change the stored collection
    // directly.
    QJsonArray& docs = store.collection(collectionKey(collection));
    const QString name = QStringLiteral("projects/local/databases/(default)/documents/") +
                         collection + QLatin1Char('/') + id;
    const QJsonObject doc{{QStringLiteral("name"), name},
                          {QStringLiteral("fields"), fields},
                          {QStringLiteral("updateTime"),
                           QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    for (qsizetype i = 0; i < docs.size(); ++i) {
        if (docs.at(i).toObject().value(QStringLiteral("name")).toString() == name) {
            // Replacing in place keeps the document's position, which decides the order of a query
            // without a sort field.
            docs.replace(i, doc);
            return;
        }
    }
    docs.append(doc);
}

void registerDocumentRoutes(LocalRouter& router, LocalStore& store) {
    // The handler outlives this function, so it shares ownership of the counter. The first sign-up
    // gets "anon-1" with the token "local-anon-1", and the count starts again with a new
    // registration.
    auto signIns = std::make_shared<int>(0);
    router.on("POST", QStringLiteral("/v1/accounts:signUp"),
              [signIns](const LocalRequest& request) {
                  if (request.query.queryItemValue(QStringLiteral("key")).isEmpty()) {
                      return LocalReply::failure(400, QStringLiteral("API key missing"));
                  }
                  const QString id = QStringLiteral("anon-%1").arg(++*signIns);
                  return LocalReply::json(
                      QJsonObject{{QStringLiteral("idToken"), QStringLiteral("local-") + id},
                                  {QStringLiteral("localId"), id}});
              });
    router.on("POST",
              QStringLiteral("/v1/projects/{project}/databases/(default)/documents:runQuery"),
              [&store](const LocalRequest& request) { return runQuery(store, request); });
}
