#pragma once

#include <QDateTime>
#include <QString>

// Relative time and month and day captions on any date-time.
class DateTimeExtension {
public:
    DateTimeExtension() = delete;

    // The time from the date until now: "1 week ago" from seven days on, "3 days ago",
    // "1 day ago", "5 hours ago", "1 minute ago", "42 seconds ago", and "Just now" below
    // three seconds (a future date too).
    static QString timeAgo(const QDateTime& date);
    // "MMMM" (July).
    static QString tMMMM(const QDateTime& date);
    // "MMM" (Jul).
    static QString tMMM(const QDateTime& date);
    // "dd EEE" (04 Thu).
    static QString toddDDD(const QDateTime& date);
};
