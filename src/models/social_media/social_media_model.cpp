/*
 * Reads, writes and hashes the shop's social-media links. The response reader hands each list
 * element to the link reader, so both share one set of key rules.
 */
#include "models/social_media/social_media_model.h"

#include "models/base/json_reader.h"

namespace {

// Contributed by an unset text in place of a string hash.
constexpr size_t kUnsetHash = 0x9e3779b9u;

size_t hashOf(const std::optional<QString>& v) {
    return v ? qHash(*v, 0) : kUnsetHash;
}

}  // namespace

SocialMediaModel SocialMediaModel::fromJson(const QJsonObject& json) {
    SocialMediaModel out;
    out.isEnable = json_read::boolean(json, QStringLiteral("isEnable")).value_or(false);
    out.type = json_read::text(json, QStringLiteral("type"));
    out.url = json_read::text(json, QStringLiteral("url"));
    return out;
}

QJsonObject SocialMediaModel::toJson() const {
    QJsonObject out;
    out.insert(QStringLiteral("isEnable"), isEnable);
    out.insert(QStringLiteral("type"), json_write::value(type));
    out.insert(QStringLiteral("url"), json_write::value(url));
    return out;
}

size_t qHash(const SocialMediaModel& link, size_t seed) {
    // Covers the same three fields that equality compares, so equal links hash alike under the
    // same seed.
    return qHash(link.isEnable, 0) ^ hashOf(link.type) ^ hashOf(link.url) ^ seed;
}

SocialMediaResponse SocialMediaResponse::fromJson(const QJsonObject& json) {
    SocialMediaResponse out;
    // The list itself is optional, so callers must check it before going through the links.
    out.socialMedias = json_read::list<SocialMediaModel>(json, QStringLiteral("socialMedias"),
                                                         &SocialMediaModel::fromJson);
    return out;
}
