#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

// One request as a route handler sees it.
struct LocalRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Values of the {name} pieces of the route's pattern.
    QHash<QString, QString> params;

    QByteArray header(const QByteArray& name) const;
    // The body as a JSON object (an empty object when it is none).
    QJsonObject jsonObject() const;
};
