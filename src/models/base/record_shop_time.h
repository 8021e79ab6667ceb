#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// The shop-time conversions that the records need, over the shared date helpers
// (DateTimeUtils, parseIsoDateTime): the shop's zone, the ISO-8601 reader, the
// never-failing readings the calendar asks for on every layout, and the wire texts.
namespace record_time {

// The shop's zone (DateTimeUtils::shopZone: an empty, unsafe or unknown name is UTC).
QTimeZone shopZone();

// ISO-8601 date or date-time: extended or basic date, optional time after "T" or a
// blank, optional fraction, optional "Z" or offset (+07:00, -0500, +07). Without a zone
// designator the text is a device-local wall-clock time. None when unreadable.
std::optional<QDateTime> parseIso(const QString& text);

// The same instant in the shop's zone.
QDateTime toShopZone(const QDateTime& instant);

// Strict minute-precision reading in the shop's zone: the instant converted into the
// shop's zone with seconds and fractions dropped; none when unreadable.
std::optional<QDateTime> toShopMinute(const QString& text);

// Lenient reading into the shop's zone: unreadable text gives 1970-01-01 00:00 in the
// shop's zone and the warning "strToDateWithTz invalid date string".
QDateTime strToShopZone(const QString& text);

// DateTimeUtils::dateWithTzDateTime: a shop-zone value keeps its instant, any other
// value's own year, month, day, hour and minute are read on the shop's clock (seconds
// dropped).
QDateTime wallClockInShopZone(const QDateTime& value);

// "yyyy-MM-ddTHH:mm:ss" of the value's wall clock followed by its offset (+05:45).
QString zonedText(const QDateTime& value);

// The instant in UTC as "yyyy-MM-ddTHH:mm:ss.SSS" followed by "Z".
QString utcText(const QDateTime& value);

// Offset text: sign, two-digit hours, ":", two-digit minutes.
QString offsetText(int offsetSeconds);

}  // namespace record_time
