/*
 * Builds replies whose body is compact JSON or a given text. The envelope and failure forms both
 * end in the JSON one, and the "statusCode" in their body equals the reply's own status.
 */
#include "local_reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

LocalReply LocalReply::json(const QJsonValue& value, int status) {
    QByteArray body;
    if (value.isObject()) {
        body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    } else if (value.isArray()) {
        body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    } else {
        // A QJsonDocument holds an object or an array at its top, so a scalar is written inside a
        // one-element array and the two brackets are cut off: true becomes [true], then true.
        const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        body = wrapped.mid(1, wrapped.size() - 2);
    }
    return LocalReply{status, body, "application/json"};
}

LocalReply LocalReply::text(const QByteArray& text, int status, const QByteArray& contentType) {
    return LocalReply{status, text, contentType};
}

LocalReply LocalReply::envelope(const QJsonValue& data, const QString& message, int status) {
    QJsonObject o{{QStringLiteral("statusCode"), status},
                  {QStringLiteral("success"), status >= 200 && status < 300},
                  {QStringLiteral("message"), message}};
    // An undefined value leaves the "data" key out, while a JSON null is sent as "data": null.
    if (!data.isUndefined()) {
        o.insert(QStringLiteral("data"), data);
    }
    return json(o, status);
}

LocalReply LocalReply::failure(int status, const QString& message) {
    return json(QJsonObject{{QStringLiteral("statusCode"), status},
                            {QStringLiteral("success"), false},
                            {QStringLiteral("message"), message}},
                status);
}
