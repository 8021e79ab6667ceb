/*
 * Reads and writes the blacklist as a list of groups, each a type with its values. ReqBlacklist
 * hands every group to BlacklistDataDTO, which leaves the type to BlacklistTypeConverter. Unset
 * members are written as null, so their keys stay present.
 */
#include "models/blacklist/req_blacklist.h"

#include <QJsonArray>

#include "models/base/json_reader.h"

BlacklistDataDTO BlacklistDataDTO::fromJson(const QJsonObject& json) {
    BlacklistDataDTO out;
    // An unknown type gives none instead of throwing, so one such group doesn't fail the whole
    // read.
    out.type = BlacklistTypeConverter::fromJson(json.value(QStringLiteral("type")));
    out.data = json_read::textList(json, QStringLiteral("data"));
    return out;
}

QJsonObject BlacklistDataDTO::toJson() const {
    QJsonObject out;
    out.insert(QStringLiteral("type"), BlacklistTypeConverter::toJson(type));
    out.insert(QStringLiteral("data"),
               data ? QJsonValue(QJsonArray::fromStringList(*data)) : QJsonValue());
    return out;
}

ReqBlacklist ReqBlacklist::fromJson(const QJsonObject& json) {
    ReqBlacklist out;
    out.backlistData = json_read::list<BlacklistDataDTO>(json, QStringLiteral("backlistData"),
                                                         &BlacklistDataDTO::fromJson);
    return out;
}

QJsonObject ReqBlacklist::toJson() const {
    // Starts as JSON null and stays so for an unset list; a set but empty list becomes [].
    QJsonValue groups;
    if (backlistData) {
        QJsonArray items;
        for (const BlacklistDataDTO& group : *backlistData) {
            items.append(group.toJson());
        }
        groups = items;
    }
    return QJsonObject{{QStringLiteral("backlistData"), groups}};
}
