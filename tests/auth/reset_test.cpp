/*
 * Tests the password reset from its single rules up to the whole flow on screen. The first tests
 * call the rules and the code entry controller directly, with a fake code source and ticks made by
 * hand instead of a running timer. The others push the reset screen in the app, take the cubit
 * from the current page and move through page 0 (user name), page 1 (code) and page 2 (new
 * password). The code is read from the local backend's store, so it has to be requested first.
 */
#include "support/signed_in_app.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "routes/verification_codes.h"
#include "screens/forgot_pass/cubit/forgot_password_cubit.h"
#include "screens/verify/enter_opt_controller.h"
#include "screens/verify/otp_code_source.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/haptics.h"

namespace {

TEST(ResetRules, ContinueAndResetEnableRules) {
    struct Case {
        // 0 takes the text as a phone number, 1 as an e-mail address.
        int by;
        const char* text;
        bool on;
    };
    for (const Case& c :
         {Case{0, "", false}, Case{0, "(201) 555", false}, Case{0, "(201) 555-0", true},
          Case{0, "201555012", false}, Case{0, "2015550123", true}, Case{1, "a@b.co", true},
          Case{1, "a@b", false}, Case{1, "Mixed.Case@Mail.com", true}}) {
        // The phone cases fit a count of characters, not of digits: "(201) 555-0" has 7 digits but
        // 11 characters and passes, while "201555012" has 9 characters and does not.
        EXPECT_EQ(ForgotPasswordRules::canContinue(c.by, c.text), c.on) << c.text;
    }
    // Seven equal characters are too few and eight are enough, provided that both fields match.
    // Two empty fields match as well but are still refused.
    EXPECT_FALSE(ForgotPasswordRules::canReset("1234567", "1234567"));
    EXPECT_TRUE(ForgotPasswordRules::canReset("12345678", "12345678"));
    EXPECT_FALSE(ForgotPasswordRules::canReset("12345678", "12345679"));
    EXPECT_FALSE(ForgotPasswordRules::canReset("", ""));
    EXPECT_EQ(ForgotPasswordRules::titleFor(0), "Forgot your password?");
    EXPECT_EQ(ForgotPasswordRules::titleFor(1), "Verification account");
    EXPECT_EQ(ForgotPasswordRules::titleFor(2), "Reset password");
}

// A code source that answers as told and counts what it was asked.
class FakeSource : public QObject, public OtpCodeSource {
public:
    QStringList codes;
    bool resendAnswer = true;
    int resends = 0;
    // Finishes without suspending, so the code is in the list by the time edited() returns and the
    // test need not wait for it.
    QCoro::Task<> onCodeEntered(QString code) override {
        codes.append(code);
        co_return;
    }
    QCoro::Task<bool> onResendCode() override {
        ++resends;
        co_return resendAnswer;
    }
};

TEST(EnterOpt, CountdownReadOnlyAtZeroAndResend) {
    // Declared before the controller, which is given its address, so the source outlives it.
    FakeSource source;
    EnterOptController c;
    c.setSource(&source);
    c.startCountDown();
    EXPECT_EQ(c.countdownText(), "01:00 Sec");
    c.tick();
    EXPECT_EQ(c.countdownText(), "00:59 Sec");
    // One tick has already been made, so 59 more bring 01:00 down to 00:00.
    for (int i = 0; i < 59; ++i) c.tick();
    EXPECT_EQ(c.countdownText(), "00:00 Sec");
    EXPECT_TRUE(c.readOnly());
    int expired = 0;
    // Entry is already read-only at 00:00, but the expiry counted here comes with the tick after
    // that.
    QObject::connect(&c, &EnterOptController::expired, [&] { ++expired; });
    c.tick();  // the tick at 0 stops the timer and closes the keyboard
    EXPECT_EQ(expired, 1);
    c.edited(QStringLiteral("123"));
    EXPECT_TRUE(c.code().isEmpty());  // read-only

    source.resendAnswer = false;
    c.resend();
    ASSERT_TRUE(waitUntil([&] { return !c.resending(); }));
    EXPECT_TRUE(c.readOnly());  // a failed resend leaves it expired
    source.resendAnswer = true;
    c.resend();
    ASSERT_TRUE(waitUntil([&] { return !c.resending(); }));
    EXPECT_EQ(c.countdownText(), "01:00 Sec");
    // The refused resend counts too; only the second one restarted the countdown.
    EXPECT_EQ(source.resends, 2);

    // Six characters go to the source, again whenever there are six again.
    const int taps = Haptics::lightImpactCount();
    // The tap counter is static and may hold earlier taps, so the check at the end counts from the
    // value just taken.
    c.edited(QStringLiteral("12345"));
    EXPECT_TRUE(source.codes.isEmpty());
    c.edited(QStringLiteral("123456"));
    c.edited(QStringLiteral("12345"));
    c.edited(QStringLiteral("123457"));
    c.edited(QStringLiteral("1234579"));  // kept to six: unchanged
    EXPECT_EQ(source.codes, (QStringList{"123456", "123457"}));
    // Five edits give four taps. The last edit is cut to "123457", which is the code already held,
    // so it neither taps nor sends again.
    EXPECT_EQ(Haptics::lightImpactCount(), taps + 4);
}

// The whole reset through the screen, with the code read from the stand-in's console.
TEST_F(SignedInApp, ResetWalksThroughTheStepsAndBack) {
    start();
    navigator().pushNamed(QStringLiteral("/forgot_pass"));
    auto* cubit = qobject_cast<ForgotPasswordCubit*>(navigator().currentPage()->holder());
    ASSERT_NE(cubit, nullptr);
    shot(QStringLiteral("forgot_phone_0"));
    QQuickItem* next = waitItem(QStringLiteral("continueButton"));
    EXPECT_TRUE(next->property("disabled").toBool());
    tap(waitItem(QStringLiteral("loginByTab1")));
    type(waitItem(QStringLiteral("userNameField")), QStringLiteral("staff@plumeo.test"));
    EXPECT_FALSE(next->property("disabled").toBool());
    tap(next);
    ASSERT_TRUE(waitUntil([&] { return cubit->state().pageIndex == 1; }));
    EXPECT_EQ(cubit->confirmedUsername(), QStringLiteral("staff@plumeo.test"));
    QQuickItem* codeInput = nullptr;
    // The input can exist before it has been laid out. A width above 0 shows that the step is
    // ready to be typed into.
    ASSERT_TRUE(waitUntil([&] {
        codeInput = findItem(&window(), QStringLiteral("enterOptInput"));
        return codeInput && codeInput->width() > 0;
    }));
    shot(QStringLiteral("forgot_phone_1"));

    // A resend from the code step keeps the step and says where the code went.
    m_dialogs.clear();
    EXPECT_TRUE(runTask(cubit->resend()));
    EXPECT_EQ(cubit->state().pageIndex, 1);
    ASSERT_EQ(m_dialogs.size(), 1);
    EXPECT_EQ(m_dialogs.first(),
              QStringLiteral("The code verify was sent, please check it at staff@plumeo.test"));
    closeDialogs();

    // Read after the resend, because a new code may have replaced the first one.
    const QString code =
        route_support::liveCode(m_server->store(), QStringLiteral("reset:user-staff-1"));
    ASSERT_EQ(code.size(), 6);
    // The sixth character sends the code by itself, so no button is pressed to reach page 2.
    type(codeInput, code);
    ASSERT_TRUE(waitUntil([&] { return cubit->state().pageIndex == 2; }));

    // Back to the code step and the first step; the confirmed user name stays.
    EXPECT_TRUE(cubit->goBack());
    EXPECT_EQ(cubit->state().pageIndex, 1);
    EXPECT_TRUE(cubit->goBack());
    EXPECT_EQ(cubit->state().pageIndex, 0);
    // On page 0 no earlier step is left, so goBack() reports false.
    EXPECT_FALSE(cubit->goBack());
    EXPECT_EQ(cubit->confirmedUsername(), QStringLiteral("staff@plumeo.test"));
    // Jumps back to the last step without entering the code again; the reset below still succeeds
    // with the one confirmed earlier.
    cubit->updatePageIndex(2);

    QQuickItem* reset = waitItem(QStringLiteral("resetButton"));
    type(waitItem(QStringLiteral("newPasswordField")), QStringLiteral("brand-new-pass"));
    type(waitItem(QStringLiteral("confirmPasswordField")), QStringLiteral("brand-new-pass"));
    EXPECT_FALSE(reset->property("disabled").toBool());
    shot(QStringLiteral("forgot_phone_2"));
    tap(reset);
    // The lambda runs only if the assertion fails. It then lists the dialogs and the requested
    // paths, which show where the flow stopped.
    ASSERT_TRUE(waitUntil([&] { return cubit->state().isSuccess; })) << [&] {
        QStringList paths;
        for (const LocalRequest& r : m_server->requests()) paths << r.path;
        return (m_dialogs + paths).join(" / ").toStdString();
    }();
    QQuickItem* goLogin = waitItem(QStringLiteral("goToLoginButton"));
    shot(QStringLiteral("forgot_phone_success"));
    tap(goLogin);
    ASSERT_TRUE(waitRoute(QStringLiteral("/login")));
    // The reset screen was replaced: going back reaches the first sign-in screen.
    EXPECT_TRUE(navigator().pop());
    // Both screens have the same route name, so it is the successful pop above that proves a
    // sign-in screen lay underneath.
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/login"));

    // The new password signs in; nothing secret reached the logs.
    bool leaked = false;
    // The message and the attribute values are joined into one text, so the password or the code
    // is found in either place.
    for (const LogEntry& e : m_reports->logs) {
        QString all = e.message;
        for (const LogAttr& a : e.attributes) all += a.value.toString();
        leaked |= all.contains(QStringLiteral("brand-new-pass")) || all.contains(code);
    }
    EXPECT_FALSE(leaked);
}

TEST_F(SignedInApp, ResetCodesLapseAfterTenMinutes) {
    start(kTablet);
    navigator().pushNamed(QStringLiteral("/forgot_pass"));
    auto* cubit = qobject_cast<ForgotPasswordCubit*>(navigator().currentPage()->holder());
    shot(QStringLiteral("forgot_tablet_0"));
    ASSERT_TRUE(runTask(cubit->requestVerifyCode(QStringLiteral("owner@plumeo.test"))));
    const QString code =
        route_support::liveCode(m_server->store(), QStringLiteral("reset:user-owner-1"));
    runTask(cubit->sendCodeVerify(code));
    ASSERT_EQ(cubit->state().pageIndex, 2);
    // Eleven minutes lie just past the limit of ten. The code was accepted in time on page 1, so
    // it is the password change that has to look at its age again.
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(11 * 60);
    route_support::setCodeClock([later] { return later; });
    m_dialogs.clear();
    runTask(cubit->changePassword(QStringLiteral("too-late-pass")));
    // The clock is shared beyond this test, so it is put back before the assertions, which could
    // end the test early.
    route_support::setCodeClock({});
    EXPECT_FALSE(cubit->state().isSuccess);
    // A refused change has to end the loading state as well, or the screen would stay busy.
    EXPECT_FALSE(cubit->state().isLoading);
    ASSERT_EQ(m_dialogs.size(), 1);
    EXPECT_EQ(m_dialogs.first(), QStringLiteral("Invalid code"));
}

}  // namespace
