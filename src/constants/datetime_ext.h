#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// More display texts on any date-time, in the value's own zone.
class DatetimeExt {
public:
    DatetimeExt() = delete;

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
};
