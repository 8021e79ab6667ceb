/*
 * Turns date-times into display texts by handing a fixed pattern to formatDatePattern(). The
 * methods are independent and keep no state; those taking an optional turn none into an empty
 * text, while the others expect the caller to have a value.
 */
#include "constants/datetime_ext.h"

#include "utils/date_pattern.h"

namespace {

// The unnamed namespace keeps this helper apart from the one of the same name in
// date_time_ext.cpp.
QString formatOrEmpty(const std::optional<QDateTime>& date, const QString& pattern) {
    return date ? formatDatePattern(*date, pattern) : QString();
}

}  // namespace

QString DatetimeExt::toDayMMMddYYYYHHmmA(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("EEE, MMM dd yyyy, hh:mm a"));
}

QString DatetimeExt::toMMMddyyyyHHMMSS(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("MMM dd, yyyy, HH:mm:ss"));
}

QString DatetimeExt::toShortDayMMMdd(const std::optional<QDateTime>& date) {
    return formatOrEmpty(date, QStringLiteral("EEE, MMM dd"));
}

QString DatetimeExt::toMMMddHHmmA(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("MMM dd, hh:mm a"));
}

QString DatetimeExt::toDayMMMddYYYY(const std::optional<QDateTime>& date) {
    return formatOrEmpty(date, QStringLiteral("EEE, MMM dd, yyyy"));
}

QString DatetimeExt::toEEEddMMMathhMMa(const std::optional<QDateTime>& date) {
    if (!date) {
        return QString();
    }
    // Joining two formatted halves keeps the word "at" out of the pattern, where an unquoted "a"
    // stands for the AM/PM marker.
    return formatDatePattern(*date, QStringLiteral("EEE MMM dd")) + QStringLiteral(" at ") +
           formatDatePattern(*date, QStringLiteral("hh:mm a"));
}

QString DatetimeExt::toEEEddMMMyyyy(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("EEE MMM dd yyyy"));
}

QString DatetimeExt::toyyyyMMddHHmmss(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("yyyy-MM-dd | HH:mm:ss"));
}
