#pragma once

#include <QDateTime>
#include <QTime>

#include "local_store.h"
#include "utils/app_clock.h"

// Sets the application's clock to the given day at the given time of the demo shop's day,
// ticking from there. Calendar tests pin the time of day so that the grid opens on the
// same hours (and so the same cards under a swipe or a tap) whenever they run.
inline void pinDemoClock(QDate day, QTime at) {
    const QDateTime start(day, at, LocalStore::demo(day).shopZone());
    const qint64 offset = QDateTime::currentDateTime().msecsTo(start);
    AppClock::setSource([offset] { return QDateTime::currentDateTime().addMSecs(offset); });
}

// The coming Wednesday (today when it is one), a working day of the demo shop, at `at`;
// returns that day.
inline QDate pinDemoWednesday(QTime at = QTime(9, 30)) {
    const QDate today = QDate::currentDate();
    const QDate day = today.addDays((Qt::Wednesday - today.dayOfWeek() + 7) % 7);
    pinDemoClock(day, at);
    return day;
}
