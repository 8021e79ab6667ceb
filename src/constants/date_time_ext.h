#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// Display texts and day helpers on any date-time. Texts show the value's own calendar
// fields: a shop-zone value in the shop's zone, a device-local value in the device's.
class DateTimeExt {
public:
    DateTimeExt() = delete;

    // "hh:mm a" (03:30 PM).
    static QString toHHmmA(const QDateTime& date);
    // "MMM dd yyyy"; the empty text for none.
    static QString toMMDDYYYYY(const std::optional<QDateTime>& date);
    // "MMM dd yyyy 'at' hh:mm a" (Jan 05 2026 at 03:30 PM).
    static QString toMMMddyyyyAtTime(const QDateTime& date);
    // "dd/MM/yyyy, hh:mm a".
    static QString toDateHHmmA(const QDateTime& date);
    // "MM/yy"; the empty text for none.
    static QString toMMYY(const std::optional<QDateTime>& date);
    // "yyyy-MM-dd", the query date on the wire.
    static QString toYYYYMMdd(const QDateTime& date);

    // The range split into month chunks, maps of "start" and "end" (device-local). A
    // chunk that ends at a month's end ends at 00:00 of its last day; an end before
    // start gives no chunk.
    static QList<QMap<QString, QDateTime>> splitByMonth(const QDateTime& start,
                                                        const QDateTime& end);
    // Same year, month and day, each read in its own value's zone.
    static bool isSameDate(const QDateTime& date, const QDateTime& other);
    // 00:00 of the value's day, device-local; none stays none.
    static std::optional<QDateTime> toDateOnly(const std::optional<QDateTime>& date);
    // The value, or the current device-local time.
    static QDateTime valueOrNow(const std::optional<QDateTime>& date);

    // The conversation list's label: "MM/dd/yy" from 14 days back, "Yesterday" for 24 to
    // 48 hours ago, the weekday name up to 13 days back, else the time "HH:mm".
    static QString timeAgoV2(const QDateTime& date);
};
