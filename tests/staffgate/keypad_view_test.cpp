/*
 * Drives the passcode keypad with tapped keys, keyboard keys and direct presses, and checks what
 * the code awaiting it gets back. The coroutine showKeypad awaits the keypad and writes the
 * outcome to result and done, while the test body polls with waitUntil, so the two sides meet in
 * the fixture's fields. A test loads a window size before it shows a keypad, and sets the
 * verifier's answer before the fourth digit, because that digit starts the check.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "screens/staff_passcode_to_action/verify_passcode_to_action_controller.h"
#include "staffgate/staff_gate_fixture.h"
#include "support/wait_until.h"

namespace {

class KeypadView : public StaffGateFixture {
protected:
    // Opens the keypad over a verifier that records what it is given and answers `yes`.
    void open(const QSize& size) {
        load(size);
        // The verifier reads yes when it runs, not when the keypad opens, so a test can have one
        // entry refused and the next accepted on the same open keypad.
        m_running = showKeypad([this](QString entered) -> QCoro::Task<bool> {
            checked.append(entered);
            co_return yes;
        });
        ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("passcodeKey_1")) != nullptr; }));
        // The pad is laid out once "x" and "cancel" sit apart, one key between them.
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem* x = item(QStringLiteral("passcodeKey_x"));
            QQuickItem* cancel = item(QStringLiteral("passcodeKey_cancel"));
            return x && cancel && x->width() > 0 &&
                   cancel->mapToScene({}).x() - x->mapToScene({}).x() > 2 * x->width();
        }));
    }
    // A coroutine of the fixture (not a lambda), so that what it uses outlives it.
    QCoro::Task<> showKeypad(VerifyPasscodeToActionController::Verifier verifier) {
        // The result is written before done, so a test that has waited for done reads the final
        // answer.
        result = co_await VerifyPasscodeToActionController::show(std::move(verifier));
        done = true;
    }
    bool tap(const QString& key) { return click(QStringLiteral("passcodeKey_") + key); }
    // Gives -1 when a dot is missing, so that a closed keypad cannot pass for an empty one with 0
    // dots.
    int filledDots() const {
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            QQuickItem* dot = item(QStringLiteral("passcodeDot%1").arg(i));
            if (!dot) {
                return -1;
            }
            n += dot->property("filled").toBool() ? 1 : 0;
        }
        return n;
    }

    QStringList checked;
    bool yes = false;
    bool done = false;
    std::optional<bool> result;
    QCoro::Task<> m_running;
};

TEST_F(KeypadView, DigitsFillDotsClearAllAndTheFourthChecks) {
    open(kTabletSize);
    snapshot(QStringLiteral("keypad-tablet"));
    EXPECT_TRUE(tap(QStringLiteral("x")));  // nothing to clear
    EXPECT_EQ(filledDots(), 0);
    for (const char* key : {"1", "2", "3"}) {
        ASSERT_TRUE(tap(QString::fromLatin1(key)));
    }
    EXPECT_EQ(filledDots(), 3);
    EXPECT_TRUE(tap(QStringLiteral("x")));  // clears all three, not the last only
    EXPECT_EQ(filledDots(), 0);
    EXPECT_TRUE(checked.isEmpty());

    for (const char* key : {"9", "0", "1", "2"}) {
        ASSERT_TRUE(tap(QString::fromLatin1(key)));
    }
    // Waits for the message rather than for checked, which is already filled when the verifier
    // starts and so says nothing about its answer.
    ASSERT_TRUE(waitUntil([&] { return !m_host->failed.isEmpty(); }));
    EXPECT_EQ(checked, QStringList{QStringLiteral("9012")});
    EXPECT_EQ(m_host->failed, QStringList{QStringLiteral("You do not have permission")});
    EXPECT_EQ(filledDots(), 0);
    EXPECT_FALSE(done);  // open for another try

    yes = true;
    for (const char* key : {"4", "4", "4", "4"}) {
        ASSERT_TRUE(tap(QString::fromLatin1(key)));
    }
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("passcodeCard")) == nullptr; }));
}

TEST_F(KeypadView, KeyboardDigitsAndBackspaceActAsTheKeys) {
    open(kTabletSize);
    QTest::keyClick(m_window, Qt::Key_1);
    QTest::keyClick(m_window, Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(filledDots(), 2);
    QTest::keyClick(m_window, Qt::Key_Backspace);  // as "x": clears the entry
    EXPECT_EQ(filledDots(), 0);
    QTest::keyClick(m_window, Qt::Key_Return);  // the pad has no confirm key
    QTest::keyClick(m_window, Qt::Key_A);
    EXPECT_EQ(filledDots(), 0);
    yes = true;
    for (const Qt::Key key : {Qt::Key_4, Qt::Key_3, Qt::Key_2, Qt::Key_1}) {
        QTest::keyClick(m_window, key);
    }
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // One entry in the list also shows that Return, pressed earlier on an empty pad, did not start
    // a check.
    EXPECT_EQ(checked, QStringList{QStringLiteral("4321")});
    EXPECT_EQ(result, std::optional<bool>(true));
}

TEST_F(KeypadView, CancelClosesWithFalseAndEscapeWithoutAResult) {
    open(kPhoneSize);
    snapshot(QStringLiteral("keypad-phone"));
    EXPECT_EQ(item(QStringLiteral("passcodeTitle"))->property("text").toString(),
              QStringLiteral("Enter you passcode"));
    ASSERT_TRUE(tap(QStringLiteral("cancel")));
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(result, std::optional<bool>(false));

    // Without this reset the next wait for done would end at once on the first keypad's outcome.
    // The result still holds false here, so the final comparison with nullopt passes only if the
    // second keypad has written its own outcome.
    done = false;
    m_running = showKeypad([](QString) -> QCoro::Task<bool> { co_return true; });
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("passcodeCard")) != nullptr; }));
    QTest::keyClick(m_window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(result, std::nullopt);
}

TEST_F(KeypadView, AFailingVerifierLeavesTheKeypadOpenWithTheToast) {
    load(kPhoneSize);
    m_running = showKeypad([](QString) -> QCoro::Task<bool> {
        throw std::runtime_error("verifier broke");
        // Never reached, but the co_return makes the lambda a coroutine. Without it the exception
        // would leave the plain call instead of surfacing where the returned task is awaited.
        co_return true;
    });
    ASSERT_TRUE(waitUntil([&] { return keypad() != nullptr; }));
    for (const char* key : {"1", "2", "3", "4"}) {
        keypad()->press(QString::fromLatin1(key));
    }
    ASSERT_TRUE(waitUntil([&] { return !m_host->failed.isEmpty(); }));
    EXPECT_EQ(keypad()->state().length(), 0);
    EXPECT_FALSE(done);
}

}  // namespace
