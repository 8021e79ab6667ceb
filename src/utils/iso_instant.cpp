/*
 * Reads a fixed date-time layout by character position and computes the instant with integer
 * arithmetic. parseIsoInstantMs first checks length and separators, which makes the fixed
 * positions readable, then the field ranges. From there an index walks over fraction and
 * designator and must land exactly on the end of the text.
 */
#include "utils/iso_instant.h"

namespace {

// The digits at [at, at + count) as a number, or -1 when one of them is not a digit.
int digits(QStringView text, qsizetype at, int count) {
    // The caller must ensure the range lies inside the text. Only ASCII digits count, and -1
    // cannot clash with a real value.
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[at + i].unicode();
        if (c < u'0' || c > u'9') {
            return -1;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian calendar).
qint64 daysFromCivil(int year, int month, int day) {
    // Years are counted from March, which puts the leap day at the year's end; January and
    // February belong to the year before.
    const int y = year - (month <= 2 ? 1 : 0);
    // An era is 400 years. The shift by 399 rounds down for negative years: January of year 0 has
    // y = -1 and era -1, not 0.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // Days since March 1: July is month 4 here, (153 * 4 + 2) / 5 = 122, the lengths of March to
    // June together.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the first two terms are 4 * 146097 + 135080 = 719468, so that date becomes
    // day 0.
    return qint64(era) * 146097 + dayOfEra - 719468;
}

}  // namespace

std::optional<qint64> parseIsoInstantMs(QStringView text) {
    // yyyy-MM-ddTHH:mm:ss is 19 characters; a zone designator follows at the least.
    if (text.size() < 20 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' ||
        text[13] != u':' || text[16] != u':') {
        return std::nullopt;
    }
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2);
    const int minute = digits(text, 14, 2);
    const int second = digits(text, 17, 2);
    // The day limit must be tested last: daysInMonth indexes its table by month, and || stops
    // before it when the month is out of range.
    if (year < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || day > daysInMonth(year, month)) {
        return std::nullopt;
    }
    qsizetype at = 19;
    int millisecond = 0;
    if (text[at] == u'.' || text[at] == u',') {
        ++at;
        const qsizetype first = at;
        int scale = 100;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
            millisecond += scale * (text[at].unicode() - u'0');
            // After the third digit scale is 0, so further digits are read but add nothing; ".5"
            // gives 500.
            scale /= 10;
            ++at;
        }
        if (at == first) {
            return std::nullopt;
        }
    }
    // A designator is required, and this also keeps the next read inside the text.
    if (at >= text.size()) {
        return std::nullopt;
    }
    int offsetMinutes = 0;
    const QChar designator = text[at];
    if (designator == u'Z' || designator == u'z') {
        ++at;
    } else if (designator == u'+' || designator == u'-') {
        // The offset must be exactly the last six characters, which refuses "+07" and "+0700" and
        // keeps the reads below in range.
        if (text.size() - at != 6 || text[at + 3] != u':') {
            return std::nullopt;
        }
        const int offsetHours = digits(text, at + 1, 2);
        const int offsetMinute = digits(text, at + 4, 2);
        if (offsetHours < 0 || offsetHours > 23 || offsetMinute < 0 || offsetMinute > 59) {
            return std::nullopt;
        }
        offsetMinutes = offsetHours * 60 + offsetMinute;
        if (designator == u'-') {
            offsetMinutes = -offsetMinutes;
        }
        at += 6;
    } else {
        return std::nullopt;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    // The 64-bit day count keeps the product from overflowing. Subtracting the offset gives UTC:
    // 09:30-05:00 becomes 14:30.
    const qint64 seconds = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 +
                           second - qint64(offsetMinutes) * 60;
    return seconds * 1000 + millisecond;
}
