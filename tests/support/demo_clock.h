#pragma once

#include <QDateTime>
#include <QTime>

#include "local_store.h"
#include "utils/app_clock.h"

// The coming Wednesday (today when it is one), a working day of the demo shop.
inline QDate comingWednesday() {
    const QDate today = QDate::currentDate();
    return today.addDays((Qt::Wednesday - today.dayOfWeek() + 7) % 7);
}

// While it lives, the application's clock runs from the given day at the given time of the
// demo shop's day. Calendar tests pin the time of day so that the grid opens on the same
// hours (and so the same cards under a swipe or a tap) whenever they run.
class PinnedDemoClock {
public:
    explicit PinnedDemoClock(QDate day, QTime at = QTime(9, 30)) : m_day(day) {
        const QDateTime start(day, at, LocalStore::demo(day).shopZone());
        const qint64 offset = QDateTime::currentDateTime().msecsTo(start);
        AppClock::setSource([offset] { return QDateTime::currentDateTime().addMSecs(offset); });
    }
    ~PinnedDemoClock() { AppClock::setSource({}); }
    PinnedDemoClock(const PinnedDemoClock&) = delete;
    PinnedDemoClock& operator=(const PinnedDemoClock&) = delete;

    QDate day() const { return m_day; }

private:
    QDate m_day;
};
