#pragma once

#include <QByteArray>
#include <QJsonValue>

// One answer of the stand-in back end.
struct LocalReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QByteArray location;  // sent as the "Location" header when set (redirects)

    static LocalReply json(const QJsonValue& value, int status = 200);
    static LocalReply text(const QByteArray& text, int status = 200,
                           const QByteArray& contentType = "text/plain");

    // The service envelope {"statusCode", "success", "data", "message"}.
    static LocalReply envelope(const QJsonValue& data, const QString& message = QString(),
                               int status = 200);
    // A failed envelope with "success" false and no data.
    static LocalReply failure(int status, const QString& message);
};
