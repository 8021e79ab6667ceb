#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <optional>

#include "models/blacklist/blacklist_type.h"

// One group of blocked values: phone numbers, e-mail addresses or customer ids.
struct BlacklistDataDTO {
    std::optional<BlacklistType> type;  // none for an unknown type; the values are kept
    std::optional<QStringList> data;

    static BlacklistDataDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

// The shop's whole blacklist, both read and sent.
struct ReqBlacklist {
    std::optional<QList<BlacklistDataDTO>> backlistData;

    static ReqBlacklist fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
