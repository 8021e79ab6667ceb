/*
 * Describes a published version as an optional text with JSON conversions, and the two possible
 * results of comparing versions.
 */
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The published application version.
struct AppVersion {
    std::optional<QString> version;

    static AppVersion fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    friend bool operator==(const AppVersion&, const AppVersion&) = default;
};

enum class AppVersionUpdateType { none, optional };
