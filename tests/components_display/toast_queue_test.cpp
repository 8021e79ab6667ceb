/*
 * Runs a toast queue in the event loop and checks that messages appear one after another, each
 * with its own duration and colour. A connected lambda records the texts as they come up, and the
 * waits process events so that the queue can move on from one toast to the next.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "components/theme/theme.h"
#include "support/wait_until.h"
#include "utils/dialog_utils.h"
#include "utils/toast_queue.h"

namespace {

using namespace std::chrono_literals;

TEST(ToastQueue, ShowsOneAtATimeInOrderForItsDuration) {
    ToastQueue queue;
    QStringList shown;
    // A text equal to the last one recorded is skipped, so several signals for the same toast
    // count as one showing.
    QObject::connect(&queue, &ToastQueue::currentChanged, [&] {
        if (queue.showing() && (shown.isEmpty() || shown.last() != queue.text())) {
            shown.append(queue.text());
        }
    });
    queue.enqueue(ToastKind::Success, QStringLiteral("first"), 150ms);
    queue.enqueue(ToastKind::Failed, QStringLiteral("second"), 150ms);
    EXPECT_TRUE(queue.showing());
    EXPECT_EQ(queue.text(), QStringLiteral("first"));
    EXPECT_EQ(queue.color(), theme::colour("toastSuccess"));
    EXPECT_EQ(queue.pending(), 1);

    QElapsedTimer clock;
    clock.start();
    // The first stays for its own duration before the second replaces it.
    QTest::qWait(60);
    EXPECT_EQ(queue.text(), QStringLiteral("first"));
    EXPECT_TRUE(waitUntil([&] { return queue.text() == QStringLiteral("second"); }));
    // The clock starts after both enqueue calls, so the time measured can fall a little short of
    // 150 ms; 140 leaves room for that.
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_EQ(queue.color(), theme::colour("toastError"));
    EXPECT_TRUE(waitUntil([&] { return !queue.showing(); }));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST(ToastQueue, DefaultDurationIsFourSeconds) {
    EXPECT_EQ(DialogUtils::kToastDuration, 4000ms);
    ToastQueue queue;
    queue.enqueue(ToastKind::Plain, QStringLiteral("plain"), DialogUtils::kToastDuration);
    EXPECT_EQ(queue.durationMs(), 4000);
    EXPECT_EQ(queue.color(), QColor(0x32, 0x32, 0x32));
}

}  // namespace
