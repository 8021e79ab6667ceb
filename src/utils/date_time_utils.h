#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <utility>

// Shop time: every time the application shows or sends is in the chosen shop's zone
// (`shopTimezoneName`), which is resolved anew on every call. Three kinds of QDateTime
// travel through here: device-local (Qt::LocalTime), UTC (Qt::UTC) and zoned (a
// QTimeZone; the ones made here carry the shop's zone). Calendar fields are always read
// from a value in its own zone. The display texts of dates live in DateTexts.
class DateTimeUtils {
public:
    DateTimeUtils() = delete;

    // The same instant in the shop's zone.
    static QDateTime convertToShopTz(const QDateTime& date);
    // Lenient: the parsed instant in the shop's zone; an unreadable text gives
    // 1970-01-01 00:00 in the shop's zone and a warning that carries only its length.
    static QDateTime strToDateWithTz(const QString& text);
    // Strict: the parsed instant as shop-zone wall-clock time, seconds dropped. Throws
    // DateFormatError for an unreadable text (the empty text too).
    static QDateTime toDateWithStrTz(const QString& text);
    // A value as a shop instant, seconds dropped. A value already in the shop's zone keeps
    // its instant (which of two repeated 01:30s it is survives); any other value's own
    // year, month, day, hour and minute are read as a wall-clock time of the shop
    // (shopWallTime).
    static QDateTime dateWithTzDateTime(const QDateTime& date);

    // The instant at which the shop's clock shows that day and time. A time the clock
    // skips (the spring gap) moves forward by the gap, as a clock does: 02:30 becomes
    // 03:30. A time the clock shows twice (the autumn repeat) gives the first. When `keep`
    // shows that day and time on the shop's clock it is the answer as it stands, so an
    // unchanged time keeps its instant. An invalid day gives an invalid value.
    static QDateTime shopWallTime(const QDate& day, const QTime& time,
                                  const std::optional<QDateTime>& keep = std::nullopt);
    // The same wall-clock fields as a device-local value, for the holders that keep wall
    // times for the screens (QML shows dates in the device's zone). Where the device's own
    // clock skips that time, the day is kept at noon.
    static QDateTime asWallClock(const QDateTime& date);
    // The application's clock in the shop's zone, and the shop's calendar day now.
    static QDateTime shopNow();
    static QDate shopToday();

    // The first and last millisecond of the value's day (its own year-month-day) in the
    // shop's zone, as UTC date-times.
    static QDateTime startOfDayAsUtc(const QDateTime& date);
    static QDateTime endOfDayAsUtc(const QDateTime& date);
    // 00:00:00 and 23:59:59 of that shop day in UTC, as "yyyy-MM-ddTHH:mm:ss.000Z".
    static QString getBeginInDay(const QDateTime& date);
    static QString getTheEndInDay(const QDateTime& date);
    // The device's own current UTC offset, as "+07:00" / "-03:30".
    static QString localTimeZone();
    // The wire form of appointment start and end times: the wall-clock time
    // "yyyy-MM-ddTHH:mm:ss" followed directly by the value's offset ("+05:45").
    static QString dateTimeZoneText(const QDateTime& date);

    // The day grid: quarter-hour rows 25 units high, counted from 05:00.
    static int convertTimeToMinuteIndexV2(const QDateTime& date);
    static double convertTimeToPositionV2(const QDateTime& date);
    // The day's date at hour hourIndex + 1 and minute quarterIndex x 15 on the shop's
    // clock (shopWallTime); hours past 23 roll into the next days.
    static QDateTime convertPositionToTime(int hourIndex, int quarterIndex, const QDateTime& day);

    // Monday and Sunday of the value's week, at the value's time of day.
    static std::pair<QDateTime, QDateTime> getStartAndEndOfWeek(const QDateTime& date);
    // 00:00 of the last day of the value's month, device-local.
    static QDateTime getLastDayOfMonth(const QDateTime& date);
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

    // The shop's zone for this session (see _shopTZLocation).
    static QTimeZone shopZone() { return _shopTZLocation(); }
    // An offset as sign, two-digit hours, ":", two-digit minutes ("+05:45").
    static QString offsetText(int offsetSeconds) { return _getTimezoneText(offsetSeconds, {}); }

private:
    static QTimeZone _shopTZLocation();
    static QString _getTimezoneText(int offsetSeconds, const QString& prefix);
};
