#pragma once

#include <QPointer>
#include <QTimer>

class QJSEngine;

// Hands heap that was freed back to the system. The allocator keeps freed pages for its
// next requests, so after a closed page or a replaced day of bookings the process would
// hold them for the rest of the run. A holder that frees much owns one of these and asks
// for a release; requests close together make one release, run once the event loop has
// settled (objects deleted later are gone by then).
class MemoryRelease {
public:
    static constexpr int kSettleMs = 100;

    explicit MemoryRelease(int settleMs = kSettleMs);

    // Releases after settleMs without another request. With the object a QML engine knows,
    // that engine first collects its garbage and drops the compiled pages no one uses.
    void request(const QObject* context = nullptr);
    bool pending() const { return m_timer.isActive(); }

    // Gives the freed heap back now.
    static void releaseNow(QJSEngine* engine = nullptr);

private:
    QTimer m_timer;
    QPointer<QJSEngine> m_engine;
};
