#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The shop's wait-time status: `status` is the wait as shown ("No wait time",
// "15 mins"), `isEnabled` whether it is shown at all.
struct StatusConfig {
    std::optional<QString> status;
    std::optional<bool> isEnabled;

    static StatusConfig fromJson(const QJsonObject& json);
    // {"status", "isEnabled"}, unset values as null.
    QJsonObject toJson() const;
    // A new `isEnabled` (kept when none); `status` is kept.
    StatusConfig copyWith(std::optional<bool> newIsEnabled) const;

    friend bool operator==(const StatusConfig&, const StatusConfig&) = default;
};
size_t qHash(const StatusConfig& config, size_t seed = 0);

// Overlap bookings: whether they are accepted, with the overlap in minutes.
struct OverLapConfig {
    std::optional<int> duration;
    std::optional<bool> isEnabled;

    static OverLapConfig fromJson(const QJsonObject& json);
    // {"duration", "isEnabled"}, unset values as null.
    QJsonObject toJson() const;
    // Each value kept when none is given.
    OverLapConfig copyWith(std::optional<int> newDuration,
                           std::optional<bool> newIsEnabled = std::nullopt) const;

    friend bool operator==(const OverLapConfig&, const OverLapConfig&) = default;
};
size_t qHash(const OverLapConfig& config, size_t seed = 0);

// Whether public reviews get automatic replies; carried only.
struct GoogleMyBusinessConfig {
    std::optional<bool> allowAutoReply;

    static GoogleMyBusinessConfig fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    friend bool operator==(const GoogleMyBusinessConfig&, const GoogleMyBusinessConfig&) = default;
};
size_t qHash(const GoogleMyBusinessConfig& config, size_t seed = 0);
