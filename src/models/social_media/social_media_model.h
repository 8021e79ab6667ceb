#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// One social-media link of the shop.
struct SocialMediaModel {
    bool isEnable = false;        // null or absent reads as off
    std::optional<QString> type;  // the network: "facebook", "yelp", ...
    std::optional<QString> url;

    static SocialMediaModel fromJson(const QJsonObject& json);
    // {"isEnable", "type", "url"}, unset texts as null.
    QJsonObject toJson() const;
    // An unchanged copy.
    SocialMediaModel copyWith() const { return *this; }

    friend bool operator==(const SocialMediaModel&, const SocialMediaModel&) = default;
};

size_t qHash(const SocialMediaModel& link, size_t seed = 0);

// The answer of reading the links.
struct SocialMediaResponse {
    std::optional<QList<SocialMediaModel>> socialMedias;

    static SocialMediaResponse fromJson(const QJsonObject& json);
};
