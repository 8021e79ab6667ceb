#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <optional>

// The fixed display texts of dates and times, in English (United States), and the
// relative-time captions. Texts show the value's own calendar fields: a shop-zone value in
// the shop's zone, a device-local value in the device's. Zone conversions and day maths
// live in DateTimeUtils.
class DateTexts {
public:
    DateTexts() = delete;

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

    // "EEE, MMM dd yyyy, hh:mm a".
    static QString toDayMMMddYYYYHHmmA(const QDateTime& date);
    // "MMM dd, yyyy, HH:mm:ss".
    static QString toMMMddyyyyHHMMSS(const QDateTime& date);
    // "EEE, MMM dd"; the empty text for none.
    static QString toShortDayMMMdd(const std::optional<QDateTime>& date);
    // "MMM dd, hh:mm a".
    static QString toMMMddHHmmA(const QDateTime& date);
    // "EEE, MMM dd, yyyy"; the empty text for none.
    static QString toDayMMMddYYYY(const std::optional<QDateTime>& date);
    // "EEE MMM dd" + " at " + "hh:mm a" (Mon Jan 05 at 03:30 PM); the empty text for none.
    static QString toEEEddMMMathhMMa(const std::optional<QDateTime>& date);
    // "EEE MMM dd yyyy".
    static QString toEEEddMMMyyyy(const QDateTime& date);
    // "yyyy-MM-dd | HH:mm:ss".
    static QString toyyyyMMddHHmmss(const QDateTime& date);

    // "MMMM" (July).
    static QString tMMMM(const QDateTime& date);
    // "MMM" (Jul).
    static QString tMMM(const QDateTime& date);
    // "dd EEE" (04 Thu).
    static QString toddDDD(const QDateTime& date);

    // The empty text for an absent date; otherwise the date in the given pattern.
    static QString dateToString(const std::optional<QDateTime>& date,
                                const QString& format = QStringLiteral("yyyy-MM-dd"));
    // DateTimeUtils::strToDateWithTz(text) as "MMMM dd, hh:mm a".
    static QString strDateToStr(const QString& text);
    // "45 mins", "05 mins", "1 h 30 mins", "2 h ".
    static QString parseMinutesToString(int minutes);
    // 1 (Monday) to 7 (Sunday) to the English weekday name.
    static const QMap<int, QString>& weekdayName();

    // The time from the date until now: "1 week ago" from seven days on, "3 days ago",
    // "1 day ago", "5 hours ago", "1 minute ago", "42 seconds ago", and "Just now" below
    // three seconds (a future date too).
    static QString timeAgo(const QDateTime& date);
    // The conversation list's label: "MM/dd/yy" from 14 days back, "Yesterday" for 24 to
    // 48 hours ago, the weekday name up to 13 days back, else the time "HH:mm".
    static QString timeAgoV2(const QDateTime& date);
};
