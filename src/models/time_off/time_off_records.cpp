/*
 * Gives the time-off records their JSON conversion from field tables, with a date codec that keeps
 * the shop's calendar day and drops the time of day.
 */
#include "models/base/record_shop_time.h"
#include "models/time_off/time_off_conflict_dto.h"
#include "models/time_off/time_off_dto.h"

namespace field_codec {

TimeOffDate::type TimeOffDate::read(const QJsonObject& o, const QString& k) {
    const auto text = json_read::text(o, k);
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    // The conversion to shop time comes before the time is dropped, because the shop's day can
    // differ from the day written in the text.
    const auto inShop = record_time::toShopMinute(*text);
    if (!inShop) {
        throw JsonTypeError(k, QStringLiteral("ISO-8601 date-time"));
    }
    // A shop time of 15:30 on 4 March becomes 00:00 on 4 March in local time.
    return QDateTime(inShop->date(), QTime(0, 0), Qt::LocalTime);
}

QJsonValue TimeOffDate::write(const type& v) {
    return v ? QJsonValue(record_time::utcText(*v)) : QJsonValue();
}

}  // namespace field_codec

PLUMEO_DEFINE_FROM_JSON(TimeOffDTO, TIME_OFF_DTO_FIELDS)
PLUMEO_DEFINE_TO_JSON(TimeOffDTO, TIME_OFF_DTO_FIELDS)
PLUMEO_DEFINE_FROM_JSON(ResponseTimeOffDTO, RESPONSE_TIME_OFF_DTO_FIELDS)
PLUMEO_DEFINE_TO_JSON(ResponseTimeOffDTO, RESPONSE_TIME_OFF_DTO_FIELDS)
PLUMEO_DEFINE_FROM_JSON(TimeOffConflictDTO, TIME_OFF_CONFLICT_DTO_FIELDS)
PLUMEO_DEFINE_TO_JSON(TimeOffConflictDTO, TIME_OFF_CONFLICT_DTO_FIELDS)
