/*
 * Converts three small shop settings to and from JSON, hashes them, and copies two of them with
 * changes. Each field is an optional: values come in through `json_read`, go out through
 * `json_write` and are hashed through the shared `hashOf`, so an unset field is treated the same
 * way in each type.
 */
#include "models/shop/shop_configs.h"

#include "models/base/json_reader.h"

namespace {

// Hash given to an unset field, which has no value to pass to `qHash`.
constexpr size_t kUnsetHash = 0x9e3779b9u;

template <typename T>
size_t hashOf(const std::optional<T>& v) {
    return v ? qHash(*v, 0) : kUnsetHash;
}

}  // namespace

StatusConfig StatusConfig::fromJson(const QJsonObject& json) {
    StatusConfig out;
    out.status = json_read::text(json, QStringLiteral("status"));
    out.isEnabled = json_read::boolean(json, QStringLiteral("isEnabled"));
    return out;
}

QJsonObject StatusConfig::toJson() const {
    return QJsonObject{{QStringLiteral("status"), json_write::value(status)},
                       {QStringLiteral("isEnabled"), json_write::value(isEnabled)}};
}

StatusConfig StatusConfig::copyWith(std::optional<bool> newIsEnabled) const {
    StatusConfig out = *this;
    // Tests whether a value was given, not whether it is true: passing false switches the setting
    // off, while passing none keeps it and cannot clear it.
    if (newIsEnabled) {
        out.isEnabled = newIsEnabled;
    }
    return out;
}

size_t qHash(const StatusConfig& config, size_t seed) {
    // With both fields unset the two constants cancel and the result is the seed; equal configs
    // still give equal hashes.
    return hashOf(config.status) ^ hashOf(config.isEnabled) ^ seed;
}

OverLapConfig OverLapConfig::fromJson(const QJsonObject& json) {
    OverLapConfig out;
    out.duration = json_read::int32(json, QStringLiteral("duration"));
    out.isEnabled = json_read::boolean(json, QStringLiteral("isEnabled"));
    return out;
}

QJsonObject OverLapConfig::toJson() const {
    return QJsonObject{{QStringLiteral("duration"), json_write::value(duration)},
                       {QStringLiteral("isEnabled"), json_write::value(isEnabled)}};
}

OverLapConfig OverLapConfig::copyWith(std::optional<int> newDuration,
                                      std::optional<bool> newIsEnabled) const {
    OverLapConfig out = *this;
    // A given 0 is still a value and replaces the old duration.
    if (newDuration) {
        out.duration = newDuration;
    }
    if (newIsEnabled) {
        out.isEnabled = newIsEnabled;
    }
    return out;
}

size_t qHash(const OverLapConfig& config, size_t seed) {
    return hashOf(config.duration) ^ hashOf(config.isEnabled) ^ seed;
}

GoogleMyBusinessConfig GoogleMyBusinessConfig::fromJson(const QJsonObject& json) {
    GoogleMyBusinessConfig out;
    out.allowAutoReply = json_read::boolean(json, QStringLiteral("allowAutoReply"));
    return out;
}

QJsonObject GoogleMyBusinessConfig::toJson() const {
    return QJsonObject{{QStringLiteral("allowAutoReply"), json_write::value(allowAutoReply)}};
}

size_t qHash(const GoogleMyBusinessConfig& config, size_t seed) {
    return hashOf(config.allowAutoReply) ^ seed;
}
