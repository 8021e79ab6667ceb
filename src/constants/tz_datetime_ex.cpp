/*
 * Pairs a date-time's formatted wall-clock text with its UTC offset in seconds, without converting
 * the time.
 */
#include "constants/tz_datetime_ex.h"

#include "utils/date_pattern.h"
#include "utils/date_time_utils.h"

QString TZDatetimeEx::dateTimeZoneText(const QDateTime& date) {
    return DateTimeUtils::_getTimezoneText(
        date.offsetFromUtc(), formatDatePattern(date, QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}
