/*
 * Turns dates and durations into fixed display texts. Most methods pair one pattern with
 * formatDatePattern, which reads the value's own calendar fields, so a caller must convert to the
 * wanted zone first. Those taking an optional date give the empty text when it is absent, mostly
 * through formatOrEmpty. Durations are built by hand from whole minutes and need no date.
 */
#include "utils/date_texts.h"

#include "utils/date_pattern.h"
#include "utils/date_time_utils.h"

namespace {

// A date that is present but invalid also ends as the empty text, because formatDatePattern
// returns one for it.
QString formatOrEmpty(const std::optional<QDateTime>& date, const QString& pattern) {
    return date ? formatDatePattern(*date, pattern) : QString();
}

// Pads with a zero to at least two digits: 5 becomes "05", while longer numbers keep their digits.
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString DateTexts::toHHmmA(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("hh:mm a"));
}

QString DateTexts::toMMDDYYYYY(const std::optional<QDateTime>& date) {
    return formatOrEmpty(date, QStringLiteral("MMM dd yyyy"));
}

QString DateTexts::toMMMddyyyyAtTime(const QDateTime& date) {
    // The quotes are needed: a bare "a" is a field letter and would print the AM/PM marker in the
    // middle of the word.
    return formatDatePattern(date, QStringLiteral("MMM dd yyyy 'at' hh:mm a"));
}

QString DateTexts::toDateHHmmA(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("dd/MM/yyyy, hh:mm a"));
}

QString DateTexts::toMMYY(const std::optional<QDateTime>& date) {
    return formatOrEmpty(date, QStringLiteral("MM/yy"));
}

QString DateTexts::toYYYYMMdd(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("yyyy-MM-dd"));
}

QString DateTexts::toDayMMMddYYYYHHmmA(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("EEE, MMM dd yyyy, hh:mm a"));
}

QString DateTexts::toMMMddyyyyHHMMSS(const QDateTime& date) {
    // HH counts hours from 0 to 23, so this text needs no AM/PM marker, unlike the hh patterns.
    return formatDatePattern(date, QStringLiteral("MMM dd, yyyy, HH:mm:ss"));
}

QString DateTexts::toShortDayMMMdd(const std::optional<QDateTime>& date) {
    return formatOrEmpty(date, QStringLiteral("EEE, MMM dd"));
}

QString DateTexts::toMMMddHHmmA(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("MMM dd, hh:mm a"));
}

QString DateTexts::toDayMMMddYYYY(const std::optional<QDateTime>& date) {
    return formatOrEmpty(date, QStringLiteral("EEE, MMM dd, yyyy"));
}

QString DateTexts::toEEEddMMMathhMMa(const std::optional<QDateTime>& date) {
    if (!date) {
        return QString();
    }
    // Joining two formatted parts keeps " at " out of the pattern, so it needs no quoting there.
    return formatDatePattern(*date, QStringLiteral("EEE MMM dd")) + QStringLiteral(" at ") +
           formatDatePattern(*date, QStringLiteral("hh:mm a"));
}

QString DateTexts::toEEEddMMMyyyy(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("EEE MMM dd yyyy"));
}

QString DateTexts::toyyyyMMddHHmmss(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("yyyy-MM-dd | HH:mm:ss"));
}

QString DateTexts::tMMMM(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("MMMM"));
}

QString DateTexts::tMMM(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("MMM"));
}

QString DateTexts::toddDDD(const QDateTime& date) {
    return formatDatePattern(date, QStringLiteral("dd EEE"));
}

QString DateTexts::dateToString(const std::optional<QDateTime>& date, const QString& format) {
    return formatOrEmpty(date, format);
}

QString DateTexts::strDateToStr(const QString& text) {
    // The parser decides the zone of the value, and the text shows the fields in that zone.
    return formatDatePattern(DateTimeUtils::strToDateWithTz(text),
                             QStringLiteral("MMMM dd, hh:mm a"));
}

QString DateTexts::parseMinutesToString(int minutes) {
    const int hours = minutes / 60;
    // For 65 minutes, hours is 1 and rest is 5, giving "1 h 05 mins". The minutes are padded here,
    // which AppUtils::convertIntToHour does not do.
    const int rest = (minutes % 60 + 60) % 60;
    if (hours == 0) {
        return twoDigits(rest) + QStringLiteral(" mins");
    }
    QString text = QString::number(hours) + QStringLiteral(" h ");
    // Whole hours skip the minutes but keep the blank after "h", so 120 gives "2 h ".
    if (rest != 0) {
        text += twoDigits(rest) + QStringLiteral(" mins");
    }
    return text;
}

const QMap<int, QString>& DateTexts::weekdayName() {
    // The keys follow QDate::dayOfWeek(), where Monday is 1. The map is built once and returned by
    // reference, so callers share it.
    static const QMap<int, QString> names = {
        {1, QStringLiteral("Monday")},    {2, QStringLiteral("Tuesday")},
        {3, QStringLiteral("Wednesday")}, {4, QStringLiteral("Thursday")},
        {5, QStringLiteral("Friday")},    {6, QStringLiteral("Saturday")},
        {7, QStringLiteral("Sunday")}};
    return names;
}
