#pragma once

#include <QCoro/QCoroTask>

class QObject;

// Keeps the preference "timezoneData" (the zones the time-zone picker offers, one JSON
// text per zone) filled. Both steps run on the UI thread.
class SyncTimezoneIsolate {
public:
    SyncTimezoneIsolate() = delete;

    // At start-up: stores the 43 built-in zones when the list is empty.
    static QCoro::Task<> setTimezones();

    // When the main shell starts: fetches the platform's zones when the list is still
    // empty (after a sign-out). A failure is logged as "syncTimezone fetch failed" and
    // stores nothing. The shell's view state is not used.
    static QCoro::Task<> syncTimezone(QObject* shellState = nullptr);
};
