/*
 * Plays the part of a file storage service in two steps. The presign route hands out a write
 * address and a public address for each requested file; the client then sends the bytes with PUT
 * to the first and reads them with GET from the second. Both addresses share the path
 * /uploads/{key}, and that key is what ties the stored record to them.
 */
#include "routes/upload_routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>
#include <utility>

#include "local_router.h"
#include "local_store.h"

namespace {

const QString kUploads = QStringLiteral("uploads");

// Uses the request's own Host header, so the addresses point to the host and port by which the
// client reached the server.
QString origin(const LocalRequest& r) {
    return QStringLiteral("http://") + QString::fromUtf8(r.header("Host"));
}

// The last path part of the file name, reduced to characters that are safe in a key.
QString keyName(const QString& filename) {
    QString out;
    // "trip/my photo.jpg" becomes "my_photo.jpg". An empty name, or one ending in a slash, leaves
    // nothing and becomes "file".
    for (const QChar c : filename.section(QLatin1Char('/'), -1)) {
        const bool safe = c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
                          c == QLatin1Char('_');
        out += safe ? c : QLatin1Char('_');
    }
    return out.isEmpty() ? QStringLiteral("file") : out;
}

LocalReply presign(const LocalRequest& r) {
    const QJsonValue files = r.jsonObject().value(QStringLiteral("files"));
    // A missing list is refused, while an empty one passes and gives an empty "uploads" list.
    if (!files.isArray()) {
        return LocalReply::failure(422, QStringLiteral("files must be a list"));
    }
    QJsonArray uploads;
    for (const QJsonValue& f : files.toArray()) {
        const QString name = f.toObject().value(QStringLiteral("filename")).toString();
        // Eight hex digits from a fresh UUID go in front, so two files with the same name get
        // different keys.
        const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8) +
                            QLatin1Char('-') + keyName(name);
        const QString url = origin(r) + QStringLiteral("/uploads/") + key;
        // A write address is signed, as a storage service signs it; the public address
        // is the plain one.
        const QString signature =
            QUuid::createUuid().toString(QUuid::Id128) + QUuid::createUuid().toString(QUuid::Id128);
        // The signature is two ids of 32 hex digits, 64 in all. It sits in the query, so the path
        // still ends in the same key.
        const QString signedUrl = url + QStringLiteral("?X-Amz-Algorithm=AWS4-HMAC-SHA256") +
                                  QStringLiteral("&X-Amz-Signature=") + signature;
        uploads.append(QJsonObject{{QStringLiteral("presignedUrl"), signedUrl},
                                   {QStringLiteral("publicUrl"), url},
                                   {QStringLiteral("filename"), name}});
    }
    return LocalReply::envelope(QJsonObject{{QStringLiteral("uploads"), uploads}});
}

}  // namespace

void registerUploadRoutes(LocalRouter& router, LocalStore& store) {
    router.on("POST", QStringLiteral("/api/v3/tenant/shops/{shopId}/photos/presign"), presign);

    router.on("PUT", QStringLiteral("/uploads/{key}"), [&store](const LocalRequest& r) {
        const QString key = r.params.value(QStringLiteral("key"));
        QJsonArray& uploads = store.collection(kUploads);
        // Drops earlier content under this key before appending, so a repeated PUT replaces the
        // file. Going backwards keeps the remaining indexes valid after a removal.
        for (qsizetype i = uploads.size() - 1; i >= 0; --i) {
            if (uploads.at(i).toObject().value(QStringLiteral("key")).toString() == key) {
                uploads.removeAt(i);
            }
        }
        // The bytes are kept as Base64 because a JSON string holds text and could not carry
        // arbitrary binary data; GET decodes them again.
        uploads.append(QJsonObject{
            {QStringLiteral("key"), key},
            {QStringLiteral("contentType"), QString::fromUtf8(r.header("Content-Type"))},
            {QStringLiteral("bytes"), QString::fromLatin1(r.body.toBase64())}});
        return LocalReply::text("", 200);
    });

    router.on("GET", QStringLiteral("/uploads/{key}"), [&store](const LocalRequest& r) {
        const QString key = r.params.value(QStringLiteral("key"));
        // as_const selects the read-only collection, so looping over it does not detach or alter
        // the stored array.
        for (const QJsonValue& v : std::as_const(store).collection(kUploads)) {
            const QJsonObject o = v.toObject();
            if (o.value(QStringLiteral("key")).toString() == key) {
                return LocalReply::text(
                    QByteArray::fromBase64(o.value(QStringLiteral("bytes")).toString().toLatin1()),
                    200, o.value(QStringLiteral("contentType")).toString().toUtf8());
            }
        }
        return LocalReply::text("Not found", 404);
    });
}
