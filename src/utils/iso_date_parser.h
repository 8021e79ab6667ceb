#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <stdexcept>

// A text that is not an ISO-8601 date or date-time.
class DateFormatError : public std::runtime_error {
public:
    DateFormatError() : std::runtime_error("Invalid date format") {}
};

// Reads an ISO-8601 date or date-time: a date in extended (2024-07-04) or basic
// (20240704) form, optionally a time after "T" or a blank (hours, then optional minutes,
// seconds and a fraction after "." or ","), and optionally a zone designator (Z, +07:00,
// -0500, +07). A text with a designator gives that instant in UTC; a text without one is
// a wall-clock time of the device's zone. Fractions finer than a millisecond are cut.
// Out-of-range fields (month 13, February 30, 25:00) are not dates; 24:00 is the start
// of the next day.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

// The same, throwing DateFormatError for a text that cannot be read (the empty text too).
QDateTime parseIsoDateTimeOrThrow(const QString& text);
