#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <cstdlib>
#include <vector>

#include "core/platform/memory_release.h"
#include "support/wait_until.h"

namespace {

// Resident anonymous memory of this process, MB (unused where the test is skipped).
[[maybe_unused]] double residentAnonMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:")) {
            return line.mid(8).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return -1;
}

TEST(MemoryRelease, ARequestGivesTheFreedHeapBackOnceTheLoopSettles) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#else
    // 48 MB of 1 KB blocks with a small block kept after every 64 KB: once the large ones
    // are freed, the allocator cannot shrink its heap by itself, so their pages stay
    // resident until they are released.
    std::vector<void*> blocks;
    std::vector<void*> kept;
    for (int run = 0; run < 768; ++run) {
        for (int i = 0; i < 64; ++i) {
            blocks.push_back(std::calloc(1, 1024));
        }
        kept.push_back(std::malloc(16));
    }
    for (void* block : blocks) {
        std::free(block);
    }
    const double before = residentAnonMb();

    MemoryRelease release(30);
    release.request();
    // Nothing is released while the work in hand goes on.
    EXPECT_TRUE(release.pending());
    EXPECT_GT(residentAnonMb(), before - 8);
    ASSERT_TRUE(waitUntil([&release] { return !release.pending(); }, 2000));
    EXPECT_LT(residentAnonMb(), before - 24);
    for (void* block : kept) {
        std::free(block);
    }
#endif
}

}  // namespace
