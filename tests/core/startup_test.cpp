/*
 * Follows the application from its stored session to the first visible page, and checks the
 * full-screen key on the way. The route tests call the choice directly, while the start-up tests
 * build a whole application over a temporary preferences file and a replaceable credential store.
 * There startUp must finish before the window, navigator and route are examined, and what appears
 * later is awaited. Reporting is stopped at the end of each run because it is global.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTimer>
#include <chrono>

#include "constants/data_constants.h"
#include "core/logging/crash_reporting.h"
#include "core/storage/credential_store.h"
#include "core/storage/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/storage/shared_pref_manager.h"
#include "main/build_info.h"
#include "main/my_app.h"
#include "main/plumeo_application.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "support/coro_wait.h"
#include "support/prefs_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

using InitialRoute = PrefsFixture;

// The choice is made in a fixed order: token, then shop, then mode. Without a token the result is
// "/login" even if a shop and mode are stored, and without a shop it is "/list_shop" whatever the
// mode. An absent mode leads to the main shell.
TEST_F(InitialRoute, ChosenFromTheStoredSession) {
    struct Case {
        // nullopt leaves the key unwritten, while an empty QString is written as an empty value.
        // Both must count as missing.
        std::optional<QString> token, shopId, mode;
        const char* expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, "/login"},
        {QString(), QStringLiteral("s1"), QStringLiteral("calendar"), "/login"},
        {QStringLiteral("t"), std::nullopt, std::nullopt, "/list_shop"},
        {QStringLiteral("t"), QString(), QStringLiteral("checkin"), "/list_shop"},
        {QStringLiteral("t"), QStringLiteral("s1"), QStringLiteral("checkin"), "/fillPhone"},
        {QStringLiteral("t"), QStringLiteral("s1"), QStringLiteral("calendar"), "/mainShell"},
        {QStringLiteral("t"), QStringLiteral("s1"), std::nullopt, "/mainShell"},
    };
    for (const Case& c : cases) {
        auto p = prefs();
        // Each row starts from cleared preferences; otherwise a token or shop from the row before
        // would decide the route.
        p->clearAll();
        if (c.token)
            p->setString(PrefKeys::accessToken, *c.token);
        if (c.shopId)
            p->setString(PrefKeys::shopId, *c.shopId);
        if (c.mode)
            p->setString(PrefKeys::mode, *c.mode);
        EXPECT_EQ(MyApp::resolveInitialRoute(), QString::fromLatin1(c.expected));
    }
}

// Holds a real window, its manager and a MyApp that uses the manager. The window must be attached
// before a key is handled, since the key acts on it through the manager.
class FullScreenKey : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        m_window.resize(400, 300);
        m_window.show();
        m_manager.attach(&m_window);
        m_app = std::make_unique<MyApp>(std::make_unique<CheckinCubit>(), m_manager);
    }
    void TearDown() override {
        // The application object goes first, while the preferences and the window manager it was
        // built with still exist.
        m_app.reset();
        PrefsFixture::TearDown();
    }
    // Returning the temporary directly builds the event in place, so no copy of a QKeyEvent is
    // needed.
    static QKeyEvent key(QEvent::Type type, int k, bool repeat = false) {
        return QKeyEvent(type, k, Qt::NoModifier, QString(), repeat);
    }

    // Members are destroyed in reverse order, so the manager must stay declared after the window
    // and before the application that refers to it.
    QQuickWindow m_window;
    WindowManager m_manager;
    std::unique_ptr<MyApp> m_app;
};

TEST_F(FullScreenKey, OnlyKeyDownOfF11Toggles) {
    // The starting state is remembered and compared, so the test does not depend on whether the
    // window begins in full screen.
    const bool before = m_manager.isFullScreen();
    EXPECT_TRUE(m_app->handleKeyEvent(key(QEvent::KeyPress, Qt::Key_F11)));
    EXPECT_NE(m_manager.isFullScreen(), before);
    // Holding the key down sends repeats: ignored, and passed on.
    EXPECT_FALSE(m_app->handleKeyEvent(key(QEvent::KeyPress, Qt::Key_F11, true)));
    EXPECT_NE(m_manager.isFullScreen(), before);
    EXPECT_FALSE(m_app->handleKeyEvent(key(QEvent::KeyRelease, Qt::Key_F11)));
    EXPECT_FALSE(m_app->handleKeyEvent(key(QEvent::KeyPress, Qt::Key_F10)));
    EXPECT_NE(m_manager.isFullScreen(), before);
    EXPECT_TRUE(m_app->handleKeyEvent(key(QEvent::KeyPress, Qt::Key_F11)));
    EXPECT_EQ(m_manager.isFullScreen(), before);
}

TEST_F(FullScreenKey, KeyPressOnTheWindowIsHandledOnce) {
    m_window.requestActivate();
    const bool before = m_manager.isFullScreen();
    // A click sends a press and a release through the window. If the press were handled twice, the
    // second toggle would undo the first and the state would look unchanged.
    QTest::keyClick(&m_window, Qt::Key_F11);
    EXPECT_NE(m_manager.isFullScreen(), before);
}

TEST(StartUp, OpensTheFirstRouteInTheRootWindow) {
    QTemporaryDir dir;
    auto sink = std::make_unique<MemoryReportSink>();
    MemoryReportSink* reports = sink.get();
    PlumeoApplication app(PlumeoApplication::Options{
        AppSettings(),
        DependenceInjection::Options{dir.filePath(QStringLiteral("preferences.ini")),
                                     []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                         co_return std::make_unique<MemoryCredentialStore>();
                                     }},
        std::move(sink)});
    // The spy is connected before startUp so that a frame shown during start-up is counted too.
    QSignalSpy firstFrame(&app, &PlumeoApplication::firstFrameShown);
    runTask(app.startUp());

    QQuickWindow* window = app.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Plumeo"));
    EXPECT_EQ(app.myApp()->navigator()->currentRouteName(), QStringLiteral("/login"));
    EXPECT_EQ(navigatorKey(), app.myApp()->navigator());
    // The route name is set as soon as startUp returns, but the login view may appear later, so
    // its item is awaited.
    EXPECT_TRUE(
        waitUntil([&] { return findItem(window, QStringLiteral("loginScreen")) != nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return firstFrame.count() > 0; }));

    ASSERT_FALSE(reports->logs.isEmpty());
    EXPECT_EQ(reports->logs.first().message, QStringLiteral("app boot"));
    EXPECT_EQ(reports->logs.first().attribute(QStringLiteral("platform")),
              build_info::platformName());
    CrashReporting::stop();
}

// A credential store that answers only after the engine has begun compiling the views, as
// the platform store's read over D-Bus does.
QCoro::Task<std::unique_ptr<CredentialStore>> slowCredentials(std::optional<QString> token) {
    // The delay suspends the coroutine while start-up goes on. The token is taken by value, so it
    // lives in the coroutine frame and is still valid when the coroutine resumes.
    co_await QCoro::sleepFor(std::chrono::milliseconds(40));
    auto store = std::make_unique<MemoryCredentialStore>();
    if (token) {
        store->write(PrefKeys::accessToken, *token);
    }
    co_return store;
}

// Both cases store the same shop and check-in mode and differ only in the token, which arrives
// late. Without it the route is "/login", with it "/fillPhone", so a route picked before the
// credentials were read would fail the second case.
TEST(StartUp, FirstRouteFollowsTheSessionReadWhileTheViewsCompile) {
    struct Case {
        std::optional<QString> token;
        const char* route;
        const char* page;
    };
    const Case cases[] = {
        {std::nullopt, "/login", "loginScreen"},
        {QStringLiteral("stored-token"), "/fillPhone", "FillPhoneScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        QTemporaryDir dir;
        const QString prefsPath = dir.filePath(QStringLiteral("preferences.ini"));
        {
            // The seed store is synced and destroyed in its own scope, so the application later
            // opens a finished file. The token is not seeded here because tokens are not kept in
            // that file; it comes from the slow credential store.
            PreferenceStore seed(prefsPath, std::make_unique<MemoryCredentialStore>());
            SharedPrefManager p(seed);
            p.setString(PrefKeys::shopId, QStringLiteral("s1"));
            p.setString(PrefKeys::mode, QStringLiteral("checkin"));
            seed.sync();
        }
        PlumeoApplication app(PlumeoApplication::Options{
            AppSettings(),
            DependenceInjection::Options{prefsPath,
                                         [token = c.token] { return slowCredentials(token); }},
            std::make_unique<MemoryReportSink>()});
        QSignalSpy firstFrame(&app, &PlumeoApplication::firstFrameShown);
        runTask(app.startUp());

        EXPECT_EQ(SharedPrefManager::haveSession(), c.token.has_value());
        AppNavigator& navigator = *app.myApp()->navigator();
        EXPECT_EQ(navigator.currentRouteName(), QString::fromLatin1(c.route));
        ASSERT_NE(app.window(), nullptr);
        // There is no waiting here: the page that belongs to the route must already exist when
        // startUp completes.
        EXPECT_NE(findItem(app.window(), QString::fromLatin1(c.page)), nullptr);

        // A route opened at once, before the first frame, shows its page on top.
        navigator.pushNamed(QStringLiteral("/signUp"));
        // The item must be visible as well as present, because a page hidden beneath the first one
        // would also be found.
        EXPECT_TRUE(waitUntil([&] {
            QQuickItem* page = findItem(app.window(), QStringLiteral("signUpPage"));
            return page != nullptr && page->isVisible();
        }));
        EXPECT_TRUE(waitUntil([&] { return firstFrame.count() > 0; }));
        // Stops reporting before the next case starts an application with a sink of its own.
        CrashReporting::stop();
    }
}

}  // namespace
