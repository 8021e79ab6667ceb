/*
 * Drives sign-in from its form rules up to the real screen, against the fixture's test server. The
 * plain test checks static rules without an app; the others call start() first and then either run
 * LoginCubit::login directly or type and tap on the QML items. Results are read from the stored
 * preferences, the navigator's route and depth, the recorded dialogs and the recorded logs. Cases
 * in a loop share one running app, so a pass first replaces the page stack with a new sign-in page
 * and clears what an earlier pass left behind.
 */
#include <QJsonArray>
#include <QJsonObject>

#include "constants/data_constants.h"
#include "core/storage/preference_keys.h"
#include "routes/app_navigator.h"
#include "screens/login/login_by.h"
#include "screens/login/login_cubit.h"
#include "screens/verify/verify_phone_number_arg.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/signed_in_app.h"
#include "support/wait_until.h"

namespace {

// The cubit belongs to the page on top, so it has to be fetched again after a navigation that
// replaces that page. The cast gives nullptr for a holder of another type and callers use the
// result unchecked: call this only while the sign-in page is current.
LoginCubit* loginHolder(AppNavigator& navigator) {
    return qobject_cast<LoginCubit*>(navigator.currentPage()->holder());
}

TEST(SignInForm, UserNamesAndPhoneForms) {
    struct Case {
        LoginBy by;
        const char* code;
        const char* text;
        const char* userName;
    };
    // A phone user name is the dial code followed by the text just as given, so the brackets and
    // the space of "(201) 555-0123" stay in it. The e-mail case passes a dial code too, to show
    // that it is left out.
    for (const Case& c : {Case{LoginBy::phone, "+1", "(201) 555-0123", "+1(201) 555-0123"},
                          Case{LoginBy::phone, "+61", "412345678", "+61412345678"},
                          Case{LoginBy::email, "+1", "owner@plumeo.test", "owner@plumeo.test"}}) {
        EXPECT_EQ(LoginFormRules::signInUserName(static_cast<int>(c.by), c.code, c.text),
                  QString::fromUtf8(c.userName));
    }
    // Changing the country reformats the same digits at once.
    EXPECT_EQ(LoginFormRules::formatPhone("+61", "(201) 555-0123"), "2015550123");
    // Ten digits under +1 are grouped as 3, 3 and 4. Digits past the tenth are dropped, so
    // 2015550123999 ends as the same text.
    EXPECT_EQ(LoginFormRules::formatPhone("+1", "2015550123"), "(201) 555-0123");
    EXPECT_EQ(LoginFormRules::formatPhone("+1", "2015550123999"), "(201) 555-0123");
    // Choosing the tab that is already open is no switch. This matters because a switch clears the
    // typed name.
    EXPECT_FALSE(LoginFormRules::switchesTab(0, 0));
    EXPECT_TRUE(LoginFormRules::switchesTab(0, 1));
    // Check-in mode is stored only when chosen on a tablet.
    EXPECT_EQ(LoginCubit::modeFor(true, true), "checkin");
    EXPECT_EQ(LoginCubit::modeFor(true, false), "calendar");
    EXPECT_EQ(LoginCubit::modeFor(false, true), "calendar");
}

// Signs in one new account per role list and checks what is stored at the moment the shop list
// opens, before the app moves on.
TEST_F(SignedInApp, RolesBecomeTheStoredSessionValues) {
    struct Case {
        QStringList roles;
        const char* role;
        bool staffIds;
        bool readOnly;
    };
    // "ReadOnly" sets a flag of its own and is not taken as the role: alone it gives "Admin" with
    // the flag on, next to "Staff" it gives "Staff" with the flag on. An empty list counts as
    // "Admin". Staff and user ids are expected for "Staff" alone.
    const QList<Case> cases{{{"ReadOnly"}, "Admin", false, true},
                            {{}, "Admin", false, false},
                            {{"Admin"}, "Admin", false, false},
                            {{"Staff", "ReadOnly"}, "Staff", true, true}};
    start();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roles.join(',').toStdString());
        const QString name = QStringLiteral("roles%1@plumeo.test").arg(++n);
        m_server->store()
            .collection(QStringLiteral("accounts"))
            .append(QJsonObject{{"id", QStringLiteral("user-roles-%1").arg(n)},
                                {"username", name},
                                {"password", "secret-pass"},
                                {"roles", QJsonArray::fromStringList(c.roles)},
                                {"shopIds", QJsonArray{"shop-demo-1"}}});
        // Without this, a value stored by an earlier pass could satisfy the checks of this one.
        prefs()->clearAll();
        navigator().pushNamedAndRemoveAll(QStringLiteral("/login"));
        // The values as they are when the shop list opens.
        struct Seen {
            // Optionals keep a key that was not stored apart from an empty or false value; the
            // has_value() checks below rely on that.
            std::optional<QString> role, staffId, loginUserId, mode;
            std::optional<bool> readOnly;
            QString dataRole;
            bool session = false;
        } seen;
        bool opened = false;
        // The values are copied inside the signal because the app goes on from the shop list to
        // the main shell by itself, and a read after login() could see later ones. The opened flag
        // keeps the copy of the first visit.
        const auto watch = QObject::connect(&navigator(), &AppNavigator::currentChanged, [&] {
            if (!opened && navigator().currentRouteName() == QStringLiteral("/list_shop")) {
                opened = true;
                const auto p = prefs();
                seen = {p->getString(PrefKeys::role),        p->getString(PrefKeys::staffId),
                        p->getString(PrefKeys::loginUserId), p->getString(PrefKeys::mode),
                        p->getBool(PrefKeys::isReadOnly),    DataConstants::role,
                        SharedPrefManager::haveSession()};
            }
        });
        runTask(loginHolder(navigator())->login(name, QStringLiteral("secret-pass")));
        // The lambda holds references to locals of this pass, so it must be disconnected before
        // they go out of scope, and before the ASSERT below can leave the test.
        QObject::disconnect(watch);
        ASSERT_TRUE(opened);
        EXPECT_EQ(seen.role, QString::fromLatin1(c.role));
        EXPECT_EQ(seen.dataRole, QString::fromLatin1(c.role));
        EXPECT_EQ(seen.staffId.has_value(), c.staffIds);
        EXPECT_EQ(seen.loginUserId.has_value(), c.staffIds);
        if (c.staffIds) {
            EXPECT_EQ(seen.loginUserId, QStringLiteral("user-roles-%1").arg(n));
        }
        // An empty optional does not equal false, so this also demands that the flag is stored
        // explicitly for accounts that may write.
        EXPECT_EQ(seen.readOnly, c.readOnly);
        EXPECT_EQ(seen.mode, QStringLiteral("calendar"));  // a phone
        EXPECT_TRUE(seen.session);
        ASSERT_TRUE(waitRoute(QStringLiteral("/mainShell")));  // let the session settle
    }
}

// Takes one running app through five failed sign-ins. Whatever the cause, no session may be stored
// afterwards.
TEST_F(SignedInApp, FailuresOfTheSignIn) {
    start();
    struct Case {
        const char* what;
        const char* user;
        const char* password;
        bool isRetry;
        int status;          // a forced answer status, 0 for none
        const char* reason;  // nullptr: the failure step does not run
        bool opensVerification;
        const char* dialog;  // "" for none
    };
    // The first two rows differ only in isRetry: the same account opens the verification page on a
    // first try and not on a retry, with the same dialog both times. A dialog of "*" asks for
    // exactly one dialog with any text.
    const QList<Case> cases{
        {"unconfirmed", "unconfirmed@plumeo.test", "demo-unconfirmed", false, 0,
         "user_not_verified", true, "User is not confirmed."},
        {"unconfirmed on the retry", "unconfirmed@plumeo.test", "demo-unconfirmed", true, 0,
         "user_not_verified", false, "User is not confirmed."},
        {"wrong password", "owner@plumeo.test", "nope", false, 0, "auth_rejected", false,
         "Incorrect username or password"},
        // The HTTP client ends the session on a 401: a fresh sign-in screen, no dialog.
        {"401", "owner@plumeo.test", "demo-owner", false, 401, nullptr, false, ""},
        {"server down", "owner@plumeo.test", "demo-owner", false, 503, "auth_rejected", false, "*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dialogs and logs pile up while the app runs. Left in place, the previous row's "login
        // failed" entry could end the wait below at once, and the dialog count would be too high.
        m_dialogs.clear();
        m_reports->logs.clear();
        navigator().pushNamedAndRemoveAll(QStringLiteral("/login"));
        LoginCubit* cubit = loginHolder(navigator());
        // The rule answers a single sign-in request with the given status. Rows with 0 add no rule
        // and fail on the account's own data.
        if (c.status) {
            m_server->failures().add({"POST", QStringLiteral("/auth/signin"), 1, c.status});
        }
        runTask(cubit->login(c.user, c.password, false, c.isRetry));
        if (c.reason) {
            // An ASSERT, because the entry is read through a pointer next and would be null if the
            // log had not come.
            ASSERT_TRUE(
                waitUntil([&] { return findLog(QStringLiteral("login failed")) != nullptr; }));
            const LogEntry* failed = findLog(QStringLiteral("login failed"));
            EXPECT_EQ(failed->attribute(QStringLiteral("reason")), QString::fromLatin1(c.reason));
            EXPECT_EQ(failed->attribute(QStringLiteral("is_retry")), c.isRetry);
        } else {
            EXPECT_TRUE(waitRoute(QStringLiteral("/login")));
        }
        // Both sides are booleans, so a row fails when the page is missing and also when it opens
        // unasked.
        EXPECT_EQ(navigator().currentRouteName() == QStringLiteral("/verifyPhone"),
                  c.opensVerification);
        const QString dialog = QString::fromLatin1(c.dialog);
        if (dialog.isEmpty()) {
            EXPECT_TRUE(m_dialogs.isEmpty());
        } else {
            // The size is asserted first, since first() must not be called on an empty list.
            ASSERT_EQ(m_dialogs.size(), 1) << m_dialogs.join(" / ").toStdString();
            if (dialog != QStringLiteral("*")) {
                EXPECT_EQ(m_dialogs.first(), dialog);
            }
        }
        EXPECT_FALSE(SharedPrefManager::haveSession());
        // After a 401 the sign-in screen is a fresh one and the cubit fetched above may be gone
        // with its page, so its state is read only in rows that have a reason.
        if (c.reason) {
            EXPECT_FALSE(cubit->state().isLoading);
        }
    }
}

// The verification page receives a callback that repeats the sign-in. The account stays
// unconfirmed here, so the callback leads to a second failure, which must leave the open page as
// it is instead of stacking another one.
TEST_F(SignedInApp, ConfirmedCodeRetriesOnceAndAFailedRetryNeverReopensTheVerification) {
    start();
    LoginCubit* cubit = loginHolder(navigator());
    runTask(cubit->login(QStringLiteral("unconfirmed@plumeo.test"),
                         QStringLiteral("demo-unconfirmed")));
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/verifyPhone"));
    const auto arg = navigator().currentPage()->argument().value<VerifyPhoneNumberArg>();
    EXPECT_EQ(arg.username, QStringLiteral("unconfirmed@plumeo.test"));
    ASSERT_TRUE(arg.onConfirmed);
    arg.onConfirmed();  // still not confirmed on the server
    // Waits for two entries, because the first login has already logged one and a wait for any
    // failure would end at once.
    ASSERT_TRUE(waitUntil([&] { return logCount(QStringLiteral("login failed")) == 2; }));
    // The two pages are the sign-in page and the verification page above it.
    EXPECT_EQ(navigator().depth(), 2);  // no second verification page
}

// The real screen: type the demo owner's e-mail (capitals lowered, spaces refused) and the
// password, tap "Login", and the one shop's session opens the main shell.
TEST_F(SignedInApp, DemoOwnerSignsInThroughTheScreen) {
    start();
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/login"));
    shot(QStringLiteral("login_phone"));
    // The limit is short because nullptr is the expected result, and that comes only once the
    // waiting time is used up.
    EXPECT_EQ(waitItem(QStringLiteral("checkinModeBox"), 200), nullptr);  // phone: not offered
    tap(waitItem(QStringLiteral("loginByTab1")));
    QQuickItem* user = waitItem(QStringLiteral("userNameField"));
    type(user, QStringLiteral("Owner @Plumeo.test"));
    EXPECT_EQ(user->property("text").toString(), QStringLiteral("owner@plumeo.test"));
    type(waitItem(QStringLiteral("passwordField")), QStringLiteral("demo-owner"));
    tap(waitItem(QStringLiteral("loginButton")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/mainShell")));
    // A depth of one shows that the main shell replaced the sign-in page, so there is no way back
    // to it.
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_EQ(prefs()->getString(PrefKeys::shopId), QStringLiteral("shop-demo-1"));
    EXPECT_EQ(prefs()->getString(PrefKeys::shopCount), QStringLiteral("1"));
    EXPECT_NE(waitItem(QStringLiteral("myBottomBar")), nullptr);
    // Neither the password nor a token reached the logs.
    for (const LogEntry& e : m_reports->logs) {
        // Message and attribute values are joined into one text, so a secret is found in whichever
        // part of the entry carries it.
        QString all = e.message;
        for (const LogAttr& a : e.attributes) {
            all += a.value.toString();
        }
        EXPECT_FALSE(all.contains(QStringLiteral("demo-owner"))) << e.message.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("session-access"))) << e.message.toStdString();
    }
}

// Needs no tab tap at first, as the phone tab is the one open at the start. The same field pointer
// is used before and after the switch, so both tabs have to share that item.
TEST_F(SignedInApp, PhoneTabFormatsAndTabletOffersCheckinMode) {
    start(kTablet);
    shot(QStringLiteral("login_tablet"));
    QQuickItem* user = waitItem(QStringLiteral("userNameField"));
    type(user, QStringLiteral("2015550123"));
    EXPECT_EQ(user->property("text").toString(), QStringLiteral("(201) 555-0123"));
    // Switching tabs clears the typed name.
    tap(waitItem(QStringLiteral("loginByTab1")));
    EXPECT_TRUE(waitUntil([&] { return user->property("text").toString().isEmpty(); }))
        << m_dialogs.join(" / ").toStdString();
    tap(waitItem(QStringLiteral("loginByTab0")));
    QQuickItem* box = waitItem(QStringLiteral("checkinModeBox"));
    ASSERT_NE(box, nullptr);
    tap(box);
    EXPECT_TRUE(loginHolder(navigator())->state().isChekinMode);
}

}  // namespace
