#pragma once

#include <QDateTime>
#include <QTime>

#include "local_store.h"
#include "utils/app_clock.h"

// Sets the application's clock to the coming Wednesday (today when it is one) at the given
// time of the demo shop's day, ticking from there, and returns that day. Calendar tests
// pin the time of day so that the grid opens on the same hours whenever they run.
inline QDate pinDemoWednesday(QTime at = QTime(9, 30)) {
    const QDate today = QDate::currentDate();
    const QDate day = today.addDays((Qt::Wednesday - today.dayOfWeek() + 7) % 7);
    const QDateTime start(day, at, LocalStore::demo(day).shopZone());
    const qint64 offset = QDateTime::currentDateTime().msecsTo(start);
    AppClock::setSource([offset] { return QDateTime::currentDateTime().addMSecs(offset); });
    return day;
}
