/*
 * Checks the null-and-empty tests, list equality and list difference on small fixed lists, then
 * the debounce timer in real time. The timer tests count on QTest::qWait processing events while
 * it waits, because a pending callback could not fire otherwise. Their waits and bounds are tuned
 * to the delays given to AppDebounce, so a changed delay needs new waits.
 */
#include <gtest/gtest.h>

#include "support/wait_until.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <memory>

#include "utils/app_debounce.h"
#include "utils/iterable_ext.h"

namespace {

TEST(IterableExt, AbsentOrEmpty) {
    EXPECT_TRUE(IterableExt::isNullOrEmpty(std::optional<QList<int>>()));
    EXPECT_TRUE(IterableExt::isNullOrEmpty(std::optional<QList<int>>(QList<int>{})));
    EXPECT_FALSE(IterableExt::isNullOrEmpty(std::optional<QStringList>(QStringList{"a"})));
    EXPECT_TRUE(IterableExt::notNullOrEmpty(std::optional<QList<int>>(QList<int>{1})));
    const QList<int>* none = nullptr;
    EXPECT_TRUE(IterableExt::isNullOrEmpty(none));
    const QList<int> some{1, 2};
    EXPECT_TRUE(IterableExt::notNullOrEmpty(&some));
}

TEST(ListEx, EqualByPositionAndValue) {
    using L = std::optional<QList<int>>;
    EXPECT_FALSE(ListEx::equal(L(), L(QList<int>{})));
    // Two absent lists are not equal, unlike two present empty ones: absence never matches here,
    // not even itself.
    EXPECT_FALSE(ListEx::equal(L(), L()));
    EXPECT_TRUE(ListEx::equal(L(QList<int>{}), L(QList<int>{})));
    EXPECT_TRUE(ListEx::equal(L(QList<int>{1, 2}), L(QList<int>{1, 2})));
    EXPECT_FALSE(ListEx::equal(L(QList<int>{1, 2}), L(QList<int>{2, 1})));
    EXPECT_FALSE(ListEx::equal(L(QList<int>{1, 2}), L(QList<int>{1, 2, 3})));
}

TEST(ListExtension, ExceptRemovesEveryOccurrenceAndKeepsOrder) {
    const QStringList items{"a", "b", "a", "c"};
    EXPECT_EQ(ListExtension::except(items, QStringList{"a"}), (QStringList{"b", "c"}));
    EXPECT_EQ(ListExtension::except(items, QStringList{}), items);
    EXPECT_EQ(ListExtension::except(items, QStringList{"c", "b", "x"}), (QStringList{"a", "a"}));
    // The input must come through all the calls above unchanged.
    EXPECT_EQ(items, (QStringList{"a", "b", "a", "c"}));
}

TEST(AppDebounce, OnlyTheLastOfABurstRunsAfterTheDelay) {
    AppDebounce debounce(500);
    QStringList ran;
    QElapsedTimer sinceLastCall;
    qint64 ranAfter = -1;
    for (const char* name : {"first", "second", "third"}) {
        debounce.run([&ran, &ranAfter, &sinceLastCall, name] {
            ran.append(QString::fromLatin1(name));
            ranAfter = sinceLastCall.elapsed();
        });
        // The clock restarts after each call, so ranAfter measures from the last call of the
        // burst, not the first.
        sinceLastCall.start();
        QTest::qWait(100);
    }
    // About 300 ms have passed since the first call and 100 ms since the last, both short of 500.
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(waitUntil([&] { return ran.size() == 1; }, 2000));
    EXPECT_EQ(ran, QStringList{QStringLiteral("third")});
    // 480 rather than 500 leaves room for a timer that fires slightly early.
    EXPECT_GE(ranAfter, 480);
    EXPECT_LT(ranAfter, 800);
    // Longer than the delay, so a leftover run of an earlier call would show up in the count.
    QTest::qWait(600);
    EXPECT_EQ(ran.size(), 1);
}

TEST(AppDebounce, CancelAndDestructionRunNothing) {
    int runs = 0;
    AppDebounce debounce(500);
    debounce.run([&runs] { ++runs; });
    QTest::qWait(200);
    debounce.cancel();
    {
        auto gone = std::make_unique<AppDebounce>(50);
        gone->run([&runs] { ++runs; });
    }
    // Outlasts both delays, 500 and 50 ms, so a callback that survived cancel() or destruction
    // would have raised the count.
    QTest::qWait(700);
    EXPECT_EQ(runs, 0);
}

}  // namespace
