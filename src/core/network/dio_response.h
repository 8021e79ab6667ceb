#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QUrl>

#include "core/network/request_options.h"

// One answer of the HTTP layer. A JSON content type is decoded into `data` (an empty
// body gives an undefined value); any other content type gives the body as UTF-8 text
// in `data` with `isText` set.
struct DioResponse {
    RequestOptions requestOptions;
    int statusCode = 0;
    QUrl realUri;  // the final address, after redirects
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray contentType;
    QByteArray rawBody;
    QJsonValue data = QJsonValue(QJsonValue::Undefined);
    bool isText = false;
};
