/*
 * Finds a header whatever its case, the first of duplicates winning, and parses the body anew on
 * each call.
 */
#include "local_request.h"

#include <QJsonDocument>

QByteArray LocalRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

QJsonObject LocalRequest::jsonObject() const {
    return QJsonDocument::fromJson(body).object();
}
