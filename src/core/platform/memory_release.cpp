#include "core/platform/memory_release.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

MemoryRelease::MemoryRelease(int settleMs) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(settleMs);
    QObject::connect(&m_timer, &QTimer::timeout, &MemoryRelease::releaseNow);
}

void MemoryRelease::request() {
    m_timer.start();
}

void MemoryRelease::releaseNow() {
#if defined(__GLIBC__)
    // Every arena's free pages, not only the top of the main heap.
    ::malloc_trim(0);
#endif
}
