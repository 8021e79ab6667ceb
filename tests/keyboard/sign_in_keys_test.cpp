/*
 * Drives the login form with keys and accessible actions, then checks what the form reports
 * through its accessibility interfaces and through the cubit of the current page. Both tests begin
 * with open(), which starts the app, makes the window active and puts the focus on the login
 * screen, so the Tab order is counted from a known place. The first test ends signed in on the
 * main shell; the second leaves the form by its link.
 */
#include <QAccessible>
#include <QTest>

#include "focus_walk.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "screens/login/login_cubit.h"
#include "support/signed_in_app.h"
#include "support/wait_until.h"

namespace {

using namespace focus_walk;

class SignInKeys : public SignedInApp {
protected:
    // Keys go to the focused item of the active window, so the field has to exist and the window
    // has to be active before the focus is set. From the screen itself the next Tab lands on
    // Phone.
    void open() {
        start(kTablet);
        ASSERT_NE(waitItem(QStringLiteral("userNameField")), nullptr);
        window().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        waitItem(QStringLiteral("loginScreen"))->forceActiveFocus();
    }
    // Null as soon as the current page is held by something else, so call it only while the login
    // page is on show.
    LoginCubit* cubit() { return qobject_cast<LoginCubit*>(navigator().currentPage()->holder()); }
    QString valueOf(QQuickItem* item) {
        return QAccessible::queryAccessibleInterface(item)->text(QAccessible::Value);
    }
};

// Every control of the form in reading order, then round again; Return and Space act on
// the focused one, and the password is only ever reported masked.
TEST_F(SignInKeys, TabReachesEveryControlInReadingOrderAndTheKeysSignIn) {
    open();
    QStringList names = walk(window(), 9);
    ASSERT_EQ(names.size(), 9);
    EXPECT_FALSE(names[2].isEmpty());  // the dial code, named by what it shows
    // Any non-empty name will do for this entry; a fixed word takes its place so that the whole
    // order can be compared in one go.
    names[2] = QStringLiteral("dial code");
    EXPECT_EQ(names,
              (QStringList{"Phone", "Email", "dial code", "Enter phone number", "Password",
                           "Show password", "Login", "Forgot your password?", "Check in mode"}));
    EXPECT_EQ(tab(window()), "Phone");
    EXPECT_EQ(tab(window(), false), "Check in mode");

    ASSERT_NE(tabTo(window(), QStringLiteral("Email")), nullptr);
    QTest::keyClick(&window(), Qt::Key_Return);
    // The e-mail tab is chosen and the focus moves to its field.
    ASSERT_TRUE(waitUntil([&] { return nameOf(focused(window())) == "Enter your email"; }));
    typeKeys(window(), QStringLiteral("owner@plumeo.test"));
    EXPECT_EQ(tab(window()), "Password");
    // Kept because the focus moves on to the show button while the field's value is read again.
    QQuickItem* password = focused(window());
    typeKeys(window(), QStringLiteral("demo-owner"));
    // The typed text has ten characters, and the mask shows ten stars.
    EXPECT_EQ(valueOf(password), QStringLiteral("**********"));

    EXPECT_EQ(tab(window()), "Show password");
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return cubit()->state().isShowPass; }));
    EXPECT_EQ(valueOf(password), QStringLiteral("demo-owner"));
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return !cubit()->state().isShowPass; }));
    EXPECT_EQ(valueOf(password), QStringLiteral("**********"));

    EXPECT_EQ(tab(window()), "Login");
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_TRUE(waitRoute(QStringLiteral("/mainShell"), 10000));
}

// The actions a screen reader calls do what a tap does, and the states follow.
TEST_F(SignInKeys, AccessiblePressActsAndTheStatesFollow) {
    open();
    QQuickItem* checkin = tabTo(window(), QStringLiteral("Check in mode"));
    ASSERT_NE(checkin, nullptr);
    // The same interface is read before and after the action, so it has to report the new state by
    // itself.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(checkin);
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_FALSE(box->state().checked);
    ASSERT_TRUE(act(checkin, QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(waitUntil([&] { return cubit()->state().isChekinMode; }));
    EXPECT_TRUE(box->state().checked);

    QQuickItem* email = tabTo(window(), QStringLiteral("Email"));
    ASSERT_NE(email, nullptr);
    QAccessibleInterface* tabIface = QAccessible::queryAccessibleInterface(email);
    EXPECT_EQ(tabIface->role(), QAccessible::PageTab);
    EXPECT_FALSE(tabIface->state().selected);
    ASSERT_TRUE(act(email));
    EXPECT_TRUE(waitUntil([&] { return tabIface->state().selected; }));
    EXPECT_EQ(tabIface->parent()->role(), QAccessible::PageTabList);

    QQuickItem* forgot = tabTo(window(), QStringLiteral("Forgot your password?"));
    ASSERT_NE(forgot, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(forgot)->role(), QAccessible::Link);
    ASSERT_TRUE(act(forgot));
    EXPECT_TRUE(waitRoute(QStringLiteral("/forgot_pass")));
}

}  // namespace
