/*
 * Follows the sign-up from its input rules to a registered shop. The first tests call the cubit
 * directly; the others run the application against a local server whose answers can be replaced by
 * failure rules. One SignUpCubit gathers the typed values across the screens, signing up also
 * requests a code, and a confirmed code fills the shared CreateShopDataHolder. The sign-in that
 * follows registers the shop from that draft, so the order sign-up, code, confirm, sign-in matters
 * throughout.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "onboarding_app.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "routes/verification_codes.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "screens/sign_up/cubits/sign_up_cubit.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

using namespace std::chrono_literals;

TEST(SignUpRules, ButtonsAndPasswords) {
    // Nothing is trimmed: spaces count as a name.
    EXPECT_TRUE(SignUpCubit::nextAllowed("  ", " ", "me@shop.test"));
    // An empty business name, or an address whose domain has no dot, is enough to keep the button
    // off.
    EXPECT_FALSE(SignUpCubit::nextAllowed("Uma", "", "me@shop.test"));
    EXPECT_FALSE(SignUpCubit::nextAllowed("Uma", "Nails", "me@shop"));
    // Ten characters of the formatted phone: 7 digits already pass.
    EXPECT_TRUE(SignUpCubit::signUpAllowed("(201) 555-0", "p", "c"));
    // This text is nine characters long and falls short; the one above has eleven.
    EXPECT_FALSE(SignUpCubit::signUpAllowed("(201) 555", "p", "c"));
    // A complete phone does not help while the confirmation is empty.
    EXPECT_FALSE(SignUpCubit::signUpAllowed("(201) 555-0123", "p", ""));

    struct Case {
        const char* password;
        const char* confirm;
        QString problem;
    };
    // Eight characters are one too few and nine pass. A null QString in the last column means that
    // there is no problem.
    const QList<Case> cases{
        {"12345678", "12345678", SignUpCubit::kShortPassword},
        {"123456789", "123456780", SignUpCubit::kPasswordMismatch},
        {"123456789", "123456789", QString()},
        {"123456789 ", "123456789", SignUpCubit::kPasswordMismatch},  // compared as typed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SignUpCubit::passwordProblem(c.password, c.confirm), c.problem) << c.password;
    }
    // While the "already registered" notice shows, the first phone stays refused.
    EXPECT_FALSE(SignUpCubit::sendAllowed(true, true, "(201) 555-0123", "(201) 555-0123"));
    // Either a different phone or the absence of the notice lifts the refusal.
    EXPECT_TRUE(SignUpCubit::sendAllowed(true, true, "(201) 555-0124", "(201) 555-0123"));
    EXPECT_TRUE(SignUpCubit::sendAllowed(true, false, "(201) 555-0123", "(201) 555-0123"));
}

TEST(SignUpRules, HolderFlagsAndBody) {
    SignUpCubit cubit;
    int states = 0;
    QObject::connect(&cubit, &SignUpCubit::stateChanged, [&] { ++states; });
    // "Nail Salon" is the industry a new cubit starts with, so choosing it again must not raise a
    // state change.
    cubit.onChangeIndustry(QStringLiteral("Nail Salon"));  // already chosen
    EXPECT_EQ(states, 0);
    cubit.setName(QStringLiteral("Uma"));
    cubit.setBusinessName(QStringLiteral("Uma Nails"));
    cubit.setEmail(QStringLiteral("uma@nails.test"));
    // The two buttons depend on different fields: the first three values open "Next" while the
    // sign-up button still waits for phone and passwords.
    EXPECT_TRUE(cubit.state().isEnableNextBtn);
    EXPECT_FALSE(cubit.state().isEnableBtn);
    cubit.setPhone(QStringLiteral("(201) 555-0123"));
    cubit.setPassword(QStringLiteral("secret-pass"));
    // The confirmation does not match, yet the button turns on, because it asks just for some
    // text. The comparison is left to passwordProblem.
    cubit.setPasswordConfirm(QStringLiteral("x"));
    EXPECT_TRUE(cubit.state().isEnableBtn);

    const QJsonObject body = cubit.signUpBody().toJson();
    EXPECT_EQ(body.keys().size(), 8);
    // The e-mail was entered but is sent as null, with its key present. It is kept for the shop
    // draft, as the confirm test shows.
    EXPECT_TRUE(body.value("email").isNull());
    EXPECT_TRUE(body.value("userId").isNull());
    EXPECT_EQ(body.value("phoneCode"), "1");
    // The formatting is stripped: "(201) 555-0123" becomes 2015550123, and the country code
    // travels in a field of its own.
    EXPECT_EQ(body.value("phoneNumber"), "2015550123");
    EXPECT_EQ(body.value("name"), "Uma");
    EXPECT_EQ(body.value("registerSource"), "registerSource");
    EXPECT_EQ(body.value("type"), "TenantAdmin");
    // The subject is the country code followed by the digits, "1" and "2015550123". Codes are
    // looked up under this key and the confirm sends it as username.
    EXPECT_EQ(cubit.subject(), "12015550123");
}

class SignUpAnswers : public OnboardingApp {
protected:
    void fill(SignUpCubit& cubit, const QString& phone) {
        // The spaces around both names are deliberate input: the draft filled after a confirm is
        // expected without them.
        cubit.setName(QStringLiteral(" Uma Tran "));
        cubit.setBusinessName(QStringLiteral(" Uma Nails "));
        cubit.setEmail(QStringLiteral("uma@nails.test"));
        cubit.setPhone(phone);
        cubit.setPassword(QStringLiteral("secret-pass"));
        cubit.setPasswordConfirm(QStringLiteral("secret-pass"));
    }
};

// What the sign-up with its code request gives for each kind of answer; the code is asked
// for in every case.
TEST_F(SignUpAnswers, SignUpFailures) {
    start();
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        const char* dialog;  // nullptr: no dialog
        bool tryToLogin;
    };
    // A status of 0 means that no failure rule is set and the server answers by itself. The second
    // row shows that the wording decides, in any letter case: such a message sets isTryToLogin and
    // opens no dialog.
    const QList<Case> cases{
        {"registered (stand-in's own answer)", 0, {}, nullptr, true},
        {"registered, any case", 400,
         R"({"statusCode":400,"success":false,"messageKey":"X","message":"Phone taken, PLEASE Try To Login"})",
         nullptr, true},
        {"refusal with a key", 422,
         R"({"statusCode":422,"success":false,"messageKey":"BAD","message":"Name is too long"})",
         "Name is too long", false},
        {"failure without a key", 500, R"({"message":"Service down"})", "Service down", false},
        {"failure without a message", 500, R"({})", "Something went wrong. Please try again.",
         false},
        {"refused session", 401, {}, nullptr, false},
        {"success without data", 200, R"({"statusCode":200,"success":true})", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dialogs gather over the whole test, so they are cleared to let each case count its own.
        m_dialogs.clear();
        SignUpCubit cubit;
        // The demo owner's phone is registered already; the others are new.
        fill(cubit,
             c.status == 0 ? QStringLiteral("(555) 010-0001") : QStringLiteral("(201) 555-0199"));
        if (c.status != 0) {
            FailureRule rule{"POST", QStringLiteral("/auth/signup"), 1, c.status};
            rule.body = c.body;
            m_server->failures().add(rule);
        }
        // Requests add up across the cases, so the count before the call is the base for the one
        // new request expected after it.
        const int codes = requestCount("GET", QStringLiteral("/verify"));
        // The result is false in all the cases, even for a 200, because an answer without data
        // does not count as a sign-up.
        EXPECT_FALSE(runTask(cubit.onSignUpAndVerifyPhone()));
        EXPECT_EQ(requestCount("GET", QStringLiteral("/verify")), codes + 1);
        EXPECT_FALSE(cubit.state().isLoading);
        EXPECT_EQ(cubit.state().isTryToLogin, c.tryToLogin);
        // Gives a dialog opened from the event loop time to appear; without the pause an empty
        // list would prove little.
        spinFor(50);
        if (c.dialog) {
            ASSERT_EQ(m_dialogs.size(), 1);
            EXPECT_EQ(m_dialogs.first(), QString::fromLatin1(c.dialog));
        } else {
            EXPECT_TRUE(m_dialogs.isEmpty()) << m_dialogs.join(", ").toStdString();
        }
        // Leaves the next case with no open dialog and the login screen as the sole route.
        closeDialogs();
        navigator().pushNamedAndRemoveAll(QStringLiteral("/login"));
    }
}

// A confirm signs nobody up unless its answer reports success; a confirmed one fills the
// shop draft whatever the sign-in then does.
TEST_F(SignUpAnswers, ConfirmAnswers) {
    start();
    SignUpCubit cubit;
    // Shortens the pause around a confirm so the test need not sit through the normal one.
    cubit.setConfirmWait(1ms);
    fill(cubit, QStringLiteral("(201) 555-0142"));
    // The sign-up has to succeed first, as it makes the server hold a live code for this phone.
    ASSERT_TRUE(runTask(cubit.onSignUpAndVerifyPhone()));
    // The store is searched by country code and digits, the same text as the cubit's subject.
    const QString code = route_support::liveCode(m_server->store(), QStringLiteral("12015550142"));
    ASSERT_EQ(code.size(), 6);

    struct Case {
        const char* what;
        int status;
        QByteArray body;
    };
    // Three kinds of refusal: a 200 that reports success false, the server's own answer to a wrong
    // code, and a 401. The same cubit goes through all of them and must still be able to confirm
    // afterwards.
    const QList<Case> refused{
        {"success false", 200, R"({"statusCode":200,"success":false,"message":"Code expired"})"},
        {"wrong code", 0, {}},
        {"401", 401, {}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // The check below compares the whole list, so toasts from the case before have to go.
        clearToasts();
        if (c.status != 0) {
            FailureRule rule{"POST", QStringLiteral("/auth/signup/confirm"), 1, c.status};
            rule.body = c.body;
            m_server->failures().add(rule);
        }
        EXPECT_FALSE(runTask(cubit.onConfirm(QStringLiteral("000000"))));
        // The toast is the cubit's fixed text; the server's "Code expired" is not shown.
        EXPECT_EQ(toasts(), QStringList{SignUpCubit::kVerifyFailed});
        // The draft must stay unready after a refusal, since a ready draft is what a later sign-in
        // turns into a shop.
        EXPECT_FALSE(CreateShopDataHolder::ins().isReady);
    }

    // A confirmed code, then a sign-in that fails: the draft stays filled and ready.
    m_server->failures().add(FailureRule{"POST", QStringLiteral("/auth/signin"), 1, 500});
    // Shortens the hold around the sign-in that follows the confirmed code.
    cubit.setLoginHold(1ms);
    runTask(cubit.onCodeEntered(code));
    // The holder is shared by the whole process, so this reference shows what the cubit wrote.
    const CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    EXPECT_TRUE(draft.isReady);
    // The names arrive trimmed, from " Uma Nails " and " Uma Tran ", and the phone as digits
    // without the country code.
    EXPECT_EQ(draft.businessName, QStringLiteral("Uma Nails"));
    EXPECT_EQ(draft.ownerName, QStringLiteral("Uma Tran"));
    EXPECT_EQ(draft.phoneNumber, QStringLiteral("2015550142"));
    EXPECT_EQ(draft.email, QStringLiteral("uma@nails.test"));
    EXPECT_EQ(draft.industry, QStringLiteral("Nail Salon"));
    EXPECT_EQ(lastBody("POST", QStringLiteral("/auth/signup/confirm")).value("username"),
              "12015550142");
    closeDialogs();
}

// A new owner signs up from "/signUp" field by field, is told the password rules, confirms
// the code read from the stand-in, is signed in and gets the first shop registered.
TEST_F(SignUpAnswers, SignUpThroughTheScreens) {
    start();
    navigator().pushNamedAndRemoveAll(QStringLiteral("/signUp"));
    ASSERT_TRUE(waitRoute(QStringLiteral("/signUp")));
    // The cubit belongs to the first page but serves the later screens too, so this pointer is
    // used again to read the password error.
    auto* cubit = qobject_cast<SignUpCubit*>(navigator().currentPage()->holder());
    ASSERT_NE(cubit, nullptr);
    cubit->setConfirmWait(10ms);
    cubit->setLoginHold(10ms);

    QQuickItem* next = waitItem(QStringLiteral("signUpNext"));
    ASSERT_NE(next, nullptr);
    // The button is off until name, business name and e-mail are all filled in.
    EXPECT_TRUE(next->property("disabled").toBool());
    type(waitItem(QStringLiteral("signUpName")), QStringLiteral("Uma Tran"));
    type(waitItem(QStringLiteral("signUpBusinessName")), QStringLiteral("Uma Nails"));
    type(waitItem(QStringLiteral("signUpEmail")), QStringLiteral("uma@nails.test"));
    EXPECT_FALSE(next->property("disabled").toBool());
    shot(QStringLiteral("sign_up"));
    tap(next);
    ASSERT_TRUE(waitRoute(QStringLiteral("/createYourLogin")));

    QQuickItem* signUp = waitItem(QStringLiteral("signUpButton"));
    ASSERT_NE(signUp, nullptr);
    type(waitItem(QStringLiteral("signUpPhone")), QStringLiteral("2015550177"));
    // Eight characters are enough to turn the button on but break the length rule, which is
    // checked when the button is pressed.
    type(waitItem(QStringLiteral("signUpPassword")), QStringLiteral("12345678"));
    type(waitItem(QStringLiteral("signUpPasswordConfirm")), QStringLiteral("12345678"));
    EXPECT_FALSE(signUp->property("disabled").toBool());
    tap(signUp);
    ASSERT_TRUE(waitUntil([&] { return !m_dialogs.isEmpty(); }));
    EXPECT_EQ(m_dialogs.last(), SignUpCubit::kShortPassword);
    EXPECT_TRUE(cubit->state().isPasswordError);
    closeDialogs();
    shot(QStringLiteral("create_your_login_error"));
    // Typing adds to the text already there, so both fields now hold 123456789, nine characters
    // and long enough.
    type(waitItem(QStringLiteral("signUpPassword")), QStringLiteral("9"));
    type(waitItem(QStringLiteral("signUpPasswordConfirm")), QStringLiteral("9"));
    tap(signUp);
    ASSERT_TRUE(waitRoute(QStringLiteral("/verifyPhoneNumber")));
    EXPECT_FALSE(cubit->state().isPasswordError);

    QQuickItem* send = waitItem(QStringLiteral("sendCodeButton"));
    ASSERT_NE(send, nullptr);
    EXPECT_FALSE(send->property("disabled").toBool());
    EXPECT_EQ(waitItem(QStringLiteral("signUpDialCode"))->property("text"), "+1");
    shot(QStringLiteral("verify_your_phone"));
    tap(send);
    QQuickItem* codeInput = nullptr;
    // The input can exist before it is laid out, so the wait also asks for a width. The pointer is
    // looked up anew on each try and kept for the typing below.
    ASSERT_TRUE(waitUntil([&] {
        codeInput = findItem(&window(), QStringLiteral("enterOptInput"));
        return codeInput && codeInput->width() > 0;
    }));
    EXPECT_EQ(lastBody("POST", QStringLiteral("/auth/signup")).value("phoneNumber"), "2015550177");
    shot(QStringLiteral("verify_your_phone_code"));

    const QString code = route_support::liveCode(m_server->store(), QStringLiteral("12015550177"));
    ASSERT_EQ(code.size(), 6);
    type(codeInput, code);
    // Entering the last digit sets off the confirm, the sign-in and the shop registration with no
    // further tap, hence the longer limit.
    ASSERT_TRUE(waitRoute(QStringLiteral("/businessHoursForCreateShop"), 10000));
    // The sign-up screens are gone from the stack, so going back cannot reopen them.
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_EQ(prefs()->getString(PrefKeys::shopName), QStringLiteral("Uma Nails"));
    // Registering the shop uses up the draft's ready flag. After the failed sign-in in the confirm
    // test the flag stays set.
    EXPECT_FALSE(CreateShopDataHolder::ins().isReady);

    // The booking hours' "Next", the owner listed first, and "Done" into the new shop.
    shot(QStringLiteral("business_hours_for_create_shop"));
    tap(waitItem(QStringLiteral("businessHoursAction")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/staffMemberForCreateShop")));
    QQuickItem* owner = waitItem(QStringLiteral("staffMemberRow0"), 8000);
    ASSERT_NE(owner, nullptr);
    // The id is needed for the path of the save that "Done" sends.
    const QString shopId = prefs()->getString(PrefKeys::shopId).value_or(QString());
    tap(waitItem(QStringLiteral("staffMembersDone")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/mainShell"), 8000));
    const QJsonObject shop = lastBody("PUT", QStringLiteral("/v3/tenant/shops/") + shopId);
    // The shop's phone has the plus sign and country code, while the preference checked below
    // keeps the bare digits.
    EXPECT_EQ(shop.value("phone"), "+12015550177");
    EXPECT_EQ(shop.value("metadata").toObject().value("industry"), "Nail Salon");
    // Seven entries are sent although the test changed no hours.
    EXPECT_EQ(shop.value("metadata").toObject().value("bookingHours").toArray().size(), 7);
    EXPECT_EQ(prefs()->getString(PrefKeys::shopPhone), QStringLiteral("2015550177"));
    const QJsonObject ownerSent =
        lastBody("POST", QStringLiteral("/scheduling/v3/scheduling/providers"));
    // The owner's whole name goes into firstName; it is not split.
    EXPECT_EQ(ownerSent.value("firstName"), "Uma Tran");
    EXPECT_EQ(ownerSent.value("email"), "uma@nails.test");

    // The new shop's staff list holds its owner alone.
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    // Asks the server itself, so a second owner stored there would be noticed even if the screen
    // did not list it.
    const BaseResponse<QList<StaffModel>> staff = runTask(client->getStaffs());
    ASSERT_TRUE(staff.data.has_value());
    ASSERT_EQ(staff.data->size(), 1);
    EXPECT_EQ(staff.data->first().firstName, QStringLiteral("Uma Tran"));
}

// The phone of an existing account: the notice with its sign-in link, "Send me a code" off
// until the phone changes, and the link to the sign-in screen with what was typed.
TEST_F(SignUpAnswers, RegisteredPhoneOffersTheSignIn) {
    start();
    navigator().pushNamedAndRemoveAll(QStringLiteral("/signUp"));
    ASSERT_TRUE(waitRoute(QStringLiteral("/signUp")));
    auto* cubit = qobject_cast<SignUpCubit*>(navigator().currentPage()->holder());
    ASSERT_NE(cubit, nullptr);
    // Fills the page's cubit directly, which makes it possible to skip the login screen and open
    // the phone step at once.
    fill(*cubit, QStringLiteral("(555) 010-0001"));
    // Hands the same cubit to the next page, wrapped as a plain QObject pointer, so both pages
    // work on the same values.
    navigator().pushNamed(QStringLiteral("/verifyPhoneNumber"),
                          QVariant::fromValue(static_cast<QObject*>(cubit)));
    QQuickItem* send = waitItem(QStringLiteral("sendCodeButton"));
    ASSERT_NE(send, nullptr);
    tap(send);
    QQuickItem* link = waitItem(QStringLiteral("logInInsteadLink"));
    ASSERT_NE(link, nullptr);
    // The phone is still the refused one, so the button is off, and the notice takes the place of
    // a dialog.
    EXPECT_TRUE(send->property("disabled").toBool());
    EXPECT_TRUE(m_dialogs.isEmpty());
    shot(QStringLiteral("verify_your_phone_registered"));
    // The backspace and the 2 turn (555) 010-0001 into (555) 010-0002, which no longer equals the
    // refused phone.
    type(waitItem(QStringLiteral("signUpVerifyPhone")), QStringLiteral("\b"));
    type(waitItem(QStringLiteral("signUpVerifyPhone")), QStringLiteral("2"));
    EXPECT_FALSE(send->property("disabled").toBool());
    tap(link);
    ASSERT_TRUE(waitRoute(QStringLiteral("/login")));
    // The sign-in screen replaces the whole stack and receives the password typed for the sign-up.
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_EQ(navigator().currentPage()->holder()->property("prefillPassword"), "secret-pass");
}

// The links under "Sign up" show the public site's pages from the settings in the web sheet.
TEST_F(SignUpAnswers, TermsAndPrivacyShowTheSite) {
    start();
    QHash<QString, QString> values;
    // Points each role's address at the local server, so the settings name no other host.
    for (const char* role :
         {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
        values.insert(QStringLiteral("prod/") + QLatin1String(role), m_server->baseUrl());
    }
    // Ends in a slash on purpose: the expected addresses below have a single slash before the page
    // name.
    values.insert(QStringLiteral("site/url"), m_server->baseUrl() + QStringLiteral("/"));
    // The settings are global to the process, so a copy is kept and installed again at the end for
    // the tests that follow.
    const AppSettings before = Config::settings();
    Config::install(AppSettings::fromValues(values));
    navigator().pushNamedAndRemoveAll(QStringLiteral("/signUp"));
    ASSERT_TRUE(waitRoute(QStringLiteral("/signUp")));
    QObject* cubit = navigator().currentPage()->holder();
    navigator().pushNamed(QStringLiteral("/createYourLogin"), QVariant::fromValue(cubit));
    for (const char* link : {"termsLink", "privacyLink"}) {
        tap(waitItem(QString::fromLatin1(link)));
        QQuickItem* sheet = waitItem(QStringLiteral("myWebViewWidget"));
        ASSERT_NE(sheet, nullptr) << link;
        // Comparing with a std::string compares the characters; two char pointers would compare
        // addresses.
        EXPECT_EQ(sheet->property("url").toString(),
                  m_server->baseUrl() + (link == std::string("termsLink")
                                             ? QStringLiteral("/terms-of-service")
                                             : QStringLiteral("/privacy")));
        tap(waitItem(QStringLiteral("myWebViewClose")));
        // The sheet must be gone before the next link is tapped, or waitItem could find the old
        // one and read the wrong address.
        ASSERT_TRUE(
            waitUntil([&] { return !findItem(&window(), QStringLiteral("myWebViewWidget")); }));
    }
    Config::install(before);
}

}  // namespace
