#pragma once

#include <QDateTime>
#include <QString>

// On a shop-zone date-time.
class TZDatetimeEx {
public:
    TZDatetimeEx() = delete;

    // The wire form of appointment start and end times: the wall-clock time
    // "yyyy-MM-ddTHH:mm:ss" followed directly by the value's offset ("+05:45").
    static QString dateTimeZoneText(const QDateTime& date);
};
