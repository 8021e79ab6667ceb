#pragma once

#include <QDateTime>

#include "models/base/field_table.h"

namespace field_codec {

// A time-off day: read as the shop-zone calendar date of the instant, kept as that
// date at local midnight; written as the instant in UTC with milliseconds and "Z".
// Empty text reads as none; unreadable text fails the read.
struct TimeOffDate {
    using type = std::optional<QDateTime>;
    static type read(const QJsonObject& o, const QString& k);
    static QJsonValue write(const type& v);
};

}  // namespace field_codec

// A staff member's time off with its optional repeat rule. Unset keys are left out.
#define TIME_OFF_DTO_FIELDS(F)                 \
    F(Text, id, "id", Skip)                    \
    F(TimeOffDate, fromDate, "fromDate", Skip) \
    F(TimeOffDate, toDate, "toDate", Skip)     \
    F(Text, note, "note", Skip)                \
    F(Text, type, "type", Skip)                \
    F(Int, interval, "interval", Skip)         \
    F(Text, onDay, "onDay", Skip)

struct TimeOffDTO {
    TIME_OFF_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static TimeOffDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    PLUMEO_COPY_WITH(TimeOffDTO)

    friend bool operator==(const TimeOffDTO&, const TimeOffDTO&) = default;
};

// A page of time off.
#define RESPONSE_TIME_OFF_DTO_FIELDS(F) F(RecordList<TimeOffDTO>, content, "content", Null)

struct ResponseTimeOffDTO {
    RESPONSE_TIME_OFF_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static ResponseTimeOffDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    friend bool operator==(const ResponseTimeOffDTO&, const ResponseTimeOffDTO&) = default;
};
