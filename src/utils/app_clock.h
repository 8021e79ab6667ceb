#pragma once

#include <QDateTime>
#include <functional>

// The current time as the date helpers read it. Relative texts ("3 minutes ago") depend
// on it, so tests replace the source to pin the moment.
class AppClock {
public:
    using Source = std::function<QDateTime()>;

    AppClock() = delete;

    // The current device-local date-time.
    static QDateTime now();
    // Replaces the source; an empty source restores the system clock.
    static void setSource(Source source);
};
