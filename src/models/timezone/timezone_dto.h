#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// One zone of the platform's time-zone list: IANA id, display name and UTC offset text.
struct TimezoneDTO {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> offset;

    static TimezoneDTO fromJson(const QJsonObject& o);
    QJsonObject toJson() const;

    friend bool operator==(const TimezoneDTO&, const TimezoneDTO&) = default;
};
