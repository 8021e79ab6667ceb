#include "core/platform/memory_release.h"

#include <QJSEngine>
#include <QQmlEngine>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

MemoryRelease::MemoryRelease(int settleMs) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(settleMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { releaseNow(m_engine.data()); });
}

void MemoryRelease::request(const QObject* context) {
    if (QJSEngine* engine = context ? qjsEngine(context) : nullptr) {
        m_engine = engine;
    }
    m_timer.start();
}

void MemoryRelease::releaseNow(QJSEngine* engine) {
    if (engine) {
        // Closed pages leave JS objects and compiled components behind until the engine's
        // next collection; both are garbage by now.
        engine->collectGarbage();
        if (auto* qml = qobject_cast<QQmlEngine*>(engine)) {
            qml->trimComponentCache();
        }
    }
#if defined(__GLIBC__)
    // Every arena's free pages, not only the top of the main heap.
    ::malloc_trim(0);
#endif
}
