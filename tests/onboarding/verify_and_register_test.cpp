/*
 * Checks onboarding at two levels: the form and button rules called directly, and the whole path
 * driven through the running app's window. In the window test each step depends on the one before
 * it: an unconfirmed sign-in leads to the code page, a good code leads to the shop form, and a
 * saved form leads to the registered shop. The shop draft is a singleton that outlives a test, so
 * its ready flag is checked where it matters.
 */
#include <QJsonDocument>
#include <QJsonObject>

#include "core/storage/preference_keys.h"
#include "routes/app_navigator.h"
#include "routes/verification_codes.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "screens/create_shop/shop_info_form.h"
#include "screens/login/login_cubit.h"
#include "screens/verify/cubit/verify_cubit.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/signed_in_app.h"
#include "support/wait_until.h"

namespace {

TEST(ShopInfoRules, FieldsAndTheDraft) {
    EXPECT_EQ(ShopInfoForm::nameError("   "), "Name is a required field");
    EXPECT_EQ(ShopInfoForm::nameError(" Lotus "), "");
    EXPECT_EQ(ShopInfoForm::emailError(""), "Email is a required field");
    EXPECT_EQ(ShopInfoForm::emailError("me@shop"), "Wrong email type");
    EXPECT_EQ(ShopInfoForm::emailError("me@shop.test"), "");
    CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    // The draft is shared by the whole process, so it is reset first; otherwise a ready flag left
    // by earlier code could make the check after the refused save fail.
    draft.dispose();
    EXPECT_FALSE(ShopInfoForm::save("", "me@shop"));
    EXPECT_FALSE(draft.isReady);
    EXPECT_TRUE(ShopInfoForm::save("  New Shop ", " me@shop.test "));
    EXPECT_EQ(draft.businessName, QStringLiteral("New Shop"));
    EXPECT_EQ(draft.email, QStringLiteral("me@shop.test"));
    EXPECT_TRUE(draft.isReady);
    draft.dispose();
    EXPECT_FALSE(draft.isReady);
    EXPECT_EQ(draft.email, QStringLiteral("me@shop.test"));  // kept by a sign-out
}

TEST(VerifyRules, SendButtonAtStartAndAfterChanges) {
    // The two rules differ. At the start seven digits are enough, while after a change nine digits
    // are refused and ten accepted. The ten characters of "(201) 555-" hold six digits, so
    // punctuation does not count.
    EXPECT_TRUE(VerifyCubit::enabledAtStart("(201) 555-0"));  // 7 digits, 11 characters
    EXPECT_FALSE(VerifyCubit::enabledAfterChange("(201) 555-"));
    EXPECT_FALSE(VerifyCubit::enabledAfterChange("(201) 555-012"));
    EXPECT_TRUE(VerifyCubit::enabledAfterChange("(201) 555-0123"));
    VerifyPhoneNumberArg arg;
    arg.username = QStringLiteral("unconfirmed@plumeo.test");
    EXPECT_EQ(VerifyCubit(arg).phone(), QString());  // an e-mail has no digits
    arg.username = QStringLiteral("+1(555) 010-0005");
    EXPECT_EQ(VerifyCubit(arg).subject(), QStringLiteral("15550100005"));
}

// An unconfirmed owner signs in, confirms the phone with the code, signs in again and, with
// no shop yet, fills "Basic Shop Information"; the shop is registered and its session opens
// on the booking-hours step.
TEST_F(SignedInApp, UnconfirmedOwnerConfirmsThePhoneAndRegistersAShop) {
    start();
    auto* login = qobject_cast<LoginCubit*>(navigator().currentPage()->holder());
    runTask(login->login(QStringLiteral("unconfirmed@plumeo.test"),
                         QStringLiteral("demo-unconfirmed")));
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/verifyPhone"));
    // The sign-in message is also dropped from the record, because the wait after the refused code
    // takes any recorded dialog as the server's answer.
    closeDialogs();  // "User is not confirmed."
    m_dialogs.clear();
    QQuickItem* send = waitItem(QStringLiteral("sendCodeButton"));
    ASSERT_NE(send, nullptr);
    EXPECT_TRUE(send->property("disabled").toBool());
    shot(QStringLiteral("verify_phone"));
    // Ten digits are typed without a country code, yet the code is looked up below under
    // 15550100005, so the leading 1 is added on the way to the server.
    type(waitItem(QStringLiteral("verifyPhoneField")), QStringLiteral("5550100005"));
    EXPECT_FALSE(send->property("disabled").toBool());
    tap(send);
    QQuickItem* codeInput = nullptr;
    // Waiting for a width as well as for the item makes sure that it has been laid out before
    // anything is typed into it.
    ASSERT_TRUE(waitUntil([&] {
        codeInput = findItem(&window(), QStringLiteral("enterOptInput"));
        return codeInput && codeInput->width() > 0;
    }));
    shot(QStringLiteral("verify_code"));

    // A refused code shows the server's message and signs nobody in.
    type(codeInput, QStringLiteral("000000"));
    ASSERT_TRUE(waitUntil([&] { return !m_dialogs.isEmpty(); }));
    EXPECT_EQ(m_dialogs.last(), QStringLiteral("Invalid code"));
    closeDialogs();
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/verifyPhone"));

    // The code is read from the server's own store, so the test does not rely on a fixed value.
    const QString code = route_support::liveCode(m_server->store(), QStringLiteral("15550100005"));
    ASSERT_EQ(code.size(), 6);
    // The refused digits are removed first so that the field holds just the six digits of the real
    // code.
    codeInput->setProperty("text", QString());
    type(codeInput, code);
    ASSERT_TRUE(waitRoute(QStringLiteral("/enterShopInfoForRegister"), 8000));

    tap(waitItem(QStringLiteral("shopInfoDone")));  // both rules fail: the form stays
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/enterShopInfoForRegister"));
    shot(QStringLiteral("shop_info_errors"));
    type(waitItem(QStringLiteral("shopInfoName")), QStringLiteral("Uma Nails"));
    type(waitItem(QStringLiteral("shopInfoEmail")), QStringLiteral("uma@nails.test"));
    tap(waitItem(QStringLiteral("shopInfoDone")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/businessHoursForCreateShop"), 8000));
    // A depth of one shows that the sign-in and form pages are gone from the stack, so there is no
    // way back to register twice.
    EXPECT_EQ(navigator().depth(), 1);
    const QString shopId = prefs()->getString(PrefKeys::shopId).value_or(QString());
    EXPECT_FALSE(shopId.isEmpty());
    EXPECT_EQ(prefs()->getString(PrefKeys::shopName), QStringLiteral("Uma Nails"));
    EXPECT_FALSE(CreateShopDataHolder::ins().isReady);  // no second registration
}

// Each case must return false and leave the confirmation callback uncalled, whether the refusal
// comes as a 200 with success false, as a 400 or as a 401. The 401 must also stay silent.
TEST_F(SignedInApp, ConfirmAnswersThatDoNotConfirm) {
    start();
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        const char* dialog;  // nullptr: none
    };
    const QList<Case> cases{
        {"success false", 200, R"({"statusCode":200,"success":false,"message":"Code expired"})",
         "Code expired"},
        {"refused", 400, {}, "Invalid code"},
        {"401", 401, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_dialogs.clear();
        int callbacks = 0;
        VerifyPhoneNumberArg arg;
        arg.username = QStringLiteral("+1(555) 010-0005");
        arg.onConfirmed = [&] { ++callbacks; };
        VerifyCubit cubit(arg);
        FailureRule rule{"POST", QStringLiteral("/auth/signup/confirm"), 1, c.status};
        rule.body = c.body;
        // The 400 case installs no rule: the server itself refuses 123456 and supplies the
        // "Invalid code" text. Its status here just marks the case.
        if (c.status != 400) {
            m_server->failures().add(rule);
        }
        EXPECT_FALSE(runTask(cubit.onConfirmOtp(QStringLiteral("123456"))));
        EXPECT_EQ(callbacks, 0);
        if (c.dialog) {
            ASSERT_EQ(m_dialogs.size(), 1);
            EXPECT_EQ(m_dialogs.first(), QString::fromLatin1(c.dialog));
        } else {
            EXPECT_TRUE(m_dialogs.isEmpty());
        }
        // Dialogs and route are put back so that the next case does not start on top of this one's
        // pages.
        closeDialogs();
        navigator().pushNamedAndRemoveAll(QStringLiteral("/login"));
    }
}

}  // namespace
