/*
 * Runs the whole application offscreen against a local server and a temporary preference file, and
 * checks routing, the tab shell, sign-out and modal sheets. start() seeds the session, then
 * completes start-up; a test that needs a signed-in session afterwards puts an access token into
 * the running store and calls openInitialRoute(). Tests then act through the navigator, mouse
 * clicks or AppUtils and read the result from the navigator, the QML items, the preferences or the
 * captured log entries. DataConstants and the crash reporter are process-wide, so the fixture
 * clears them between tests.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "constants/app_settings.h"
#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/logging/crash_reporting.h"
#include "core/storage/credential_store.h"
#include "core/storage/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/storage/shared_pref_manager.h"
#include "main/my_app.h"
#include "main/plumeo_application.h"
#include "models/staff/staff_model.h"
#include "routes/app_navigator.h"
#include "routes/routes_manager.h"
#include "support/coro_wait.h"
#include "support/local_server_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/app_utils.h"
#include "utils/haptics.h"

namespace {

// The application started offscreen over its own preference file, with a session given
// by the test before start.
class RunningApp : public ::testing::Test {
protected:
    // Brings the application up to its first route. The callback fills in the stored session; an
    // empty callback leads to "/login". The navigator and window helpers are usable only after
    // this call.
    void start(const std::function<void(SharedPrefManager&)>& session) {
        DataConstants::clear();
        auto sink = std::make_unique<MemoryReportSink>();
        // The raw pointer is taken before the sink is moved into the application, which leaves the
        // tests a way to read the logs while it runs.
        m_reports = sink.get();
        // The calendar tab loads its shop at once: every service role on the stand-in.
        m_server = startLocalServer();
        // Each role is registered under both prefixes, for example "prod/auth" and "dev/auth", so
        // requests reach the local server whichever environment is selected.
        QHash<QString, QString> roles;
        for (const char* role :
             {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
            roles.insert(QStringLiteral("prod/") + QLatin1String(role), m_server->baseUrl());
            roles.insert(QStringLiteral("dev/") + QLatin1String(role), m_server->baseUrl());
        }
        m_app = std::make_unique<PlumeoApplication>(PlumeoApplication::Options{
            AppSettings::fromValues(roles),
            DependenceInjection::Options{m_dir.filePath(QStringLiteral("preferences.ini")),
                                         []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                             // An in-memory store keeps the tests away from the
                                             // machine's real credential storage.
                                             co_return std::make_unique<MemoryCredentialStore>();
                                         }},
            std::move(sink)});
        // The session is written to the file before start-up reads it.
        {
            // A second store on the same file plays the part of an earlier run. Its credentials
            // sit in its own memory store, so a token set in the callback would not reach the
            // application.
            PreferenceStore seed(m_dir.filePath(QStringLiteral("preferences.ini")),
                                 std::make_unique<MemoryCredentialStore>());
            SharedPrefManager p(seed);
            session(p);
            // Flushes the values to disk; start-up opens the file through another store and could
            // otherwise miss them.
            seed.sync();
        }
        // Blocks until start-up has finished, so tests can use the navigator as soon as start()
        // returns.
        runTask(m_app->startUp());
    }
    void TearDown() override {
        // The application goes first, while the server it talks to and the reporter it logs to
        // still exist.
        m_app.reset();
        m_server.reset();
        CrashReporting::stop();
        DataConstants::clear();
    }
    AppNavigator& navigator() { return *m_app->myApp()->navigator(); }
    QQuickWindow& window() { return *m_app->window(); }
    // Matches the whole message against everything logged since start(), so an earlier entry in
    // the same test also counts.
    bool hasLog(const QString& message) const {
        return std::any_of(m_reports->logs.cbegin(), m_reports->logs.cend(),
                           [&](const LogEntry& e) { return e.message == message; });
    }

    // Declared first and therefore destroyed last, so the directory outlives the application that
    // keeps its preferences there.
    QTemporaryDir m_dir;
    MemoryReportSink* m_reports = nullptr;
    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<PlumeoApplication> m_app;
};

TEST_F(RunningApp, RouteTableRefusesWrongArgumentsAndPopsGiveHaptics) {
    start([](SharedPrefManager&) {});
    // An exact count: adding or removing a route means changing this number too.
    EXPECT_EQ(RoutesManager::knownRouteCount(), 72);
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/login"));

    navigator().pushNamed(QStringLiteral("/staffService"));  // no staff member given
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_TRUE(hasLog(QStringLiteral("route argument refused")));
    // An empty staffId is refused, while the same route pushed with no argument at all is accepted
    // below.
    navigator().pushNamed(QStringLiteral("/staffMember"),
                          QVariantMap{{QStringLiteral("staffId"), QString()}});
    EXPECT_EQ(navigator().depth(), 1);

    navigator().pushNamed(QStringLiteral("/staffService"), QVariant::fromValue(StaffModel{}));
    navigator().pushNamed(QStringLiteral("/staffMember"));
    // An unknown name is not refused: it still adds a page and keeps its argument. With the two
    // valid pushes the depth goes from 1 to 4.
    navigator().pushNamed(QStringLiteral("/no_such_page"), 7);
    EXPECT_EQ(navigator().depth(), 4);
    EXPECT_EQ(navigator().currentPage()->argument().toInt(), 7);

    // The counter keeps running across the process, so only the difference is compared: two pops
    // add two impacts.
    const int before = Haptics::heavyImpactCount();
    EXPECT_TRUE(navigator().pop());
    EXPECT_TRUE(navigator().pop());
    EXPECT_EQ(Haptics::heavyImpactCount(), before + 2);
}

TEST_F(RunningApp, MainShellShowsTheOwnersTabsAndFollowsTheBar) {
    start([](SharedPrefManager& p) {
        p.setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));  // the stand-in's shop
        p.setString(PrefKeys::role, QStringLiteral("Admin"));
    });
    // Tokens live in memory only: the test puts one in before the first route.
    getIt().get<SharedPrefManager>()->setString(PrefKeys::accessToken, QStringLiteral("t"));
    // Start-up ran without a token, so the route is resolved again now that shop, role and token
    // are all present.
    m_app->myApp()->openInitialRoute();
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/mainShell"));
    // The shell's items appear some time after the route name changes, so the bar is awaited
    // before anything is looked up in it.
    ASSERT_TRUE(
        waitUntil([&] { return findItem(&window(), QStringLiteral("myBottomBar")) != nullptr; }));

    QQuickItem* pages = findItem(&window(), QStringLiteral("mainShellPages"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->property("currentIndex").toInt(), 0);  // the calendar
    QQuickItem* customers = findItem(&window(), QStringLiteral("bottomBarItem1"));
    ASSERT_NE(customers, nullptr);
    EXPECT_EQ(findItems(&window(), QStringLiteral("bottomBarItem3")).size(), 1);  // chat

    // Before layout the width is 0 and the computed centre would fall on the item's edge, so the
    // click could miss.
    ASSERT_TRUE(waitUntil([&] { return customers->width() > 0; }));
    QTest::mouseClick(
        &window(), Qt::LeftButton, {},
        customers->mapToScene(QPointF(customers->width() / 2, customers->height() / 2)).toPoint());
    // The click has to reach both the visible page index and the cubit's tab; checking one would
    // not show that they agree.
    EXPECT_TRUE(waitUntil([&] { return pages->property("currentIndex").toInt() == 1; }));
    EXPECT_EQ(m_app->myApp()->appCubit()->state().tab, AppBottomBarEnum::customers);
}

TEST_F(RunningApp, SignOutClearsTheSessionAndOpensLogin) {
    start([](SharedPrefManager& p) {
        p.setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));  // the stand-in's shop
        p.setString(PrefKeys::role, QStringLiteral("Staff"));
        p.setString(PrefKeys::mode, QStringLiteral("calendar"));
        p.setString(PrefKeys::timezone, QStringLiteral("America/Chicago"));
    });
    auto prefs = getIt().get<SharedPrefManager>();
    prefs->setString(PrefKeys::accessToken, QStringLiteral("t"));
    m_app->myApp()->openInitialRoute();
    // Leaves the calendar tab on purpose, so finding it selected after sign-out proves a reset and
    // not just the starting value.
    m_app->myApp()->appCubit()->onChangeNav(AppBottomBarEnum::settings);
    // Shows that the stored zone was applied, which gives meaning to the empty check after
    // sign-out.
    EXPECT_EQ(shopTimezoneName, QStringLiteral("America/Chicago"));

    runTask(AppUtils::logout());
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/login"));
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_FALSE(SharedPrefManager::haveSession());
    EXPECT_FALSE(prefs->getString(PrefKeys::env).has_value());
    EXPECT_FALSE(prefs->getString(PrefKeys::shopId).has_value());
    EXPECT_TRUE(shopTimezoneName.isEmpty());
    // The session's role was Staff, so Admin here is the default restored by clearing.
    EXPECT_EQ(DataConstants::role, QStringLiteral("Admin"));
    EXPECT_EQ(m_app->myApp()->appCubit()->state().tab, AppBottomBarEnum::calendar);
    EXPECT_EQ(MyApp::resolveInitialRoute(), QStringLiteral("/login"));

    // Collects the entries afresh on every call, because the log grows between the first and
    // second sign-out.
    const auto logouts = [&] {
        QList<LogEntry> out;
        for (const LogEntry& e : m_reports->logs) {
            if (e.message == QStringLiteral("logout"))
                out.append(e);
        }
        return out;
    };
    ASSERT_EQ(logouts().size(), 1);
    // The entry names the role of the session that ended, so it must be read before the session is
    // cleared.
    EXPECT_EQ(logouts()[0].attribute(QStringLiteral("role")), QStringLiteral("Staff"));
    // A second sign-out leaves the same state; role and mode are absent, not empty.
    runTask(AppUtils::logout());
    ASSERT_EQ(logouts().size(), 2);
    EXPECT_FALSE(logouts()[1].hasAttribute(QStringLiteral("role")));
    EXPECT_FALSE(logouts()[1].hasAttribute(QStringLiteral("mode")));
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/login"));
}

TEST(SignOut, WithoutANavigatorNothingIsCleared) {
    // No fixture means no running application. The exception thrown inside the coroutine comes out
    // through runTask.
    EXPECT_THROW(runTask(AppUtils::logout()), std::logic_error);
}

}  // namespace

#include "models/appointment/appointment_model.h"
#include "routes/navigation_state_ext.h"

namespace {

// The flag makes no difference to the checkout sheet, but moves the create-appointment sheet
// between 0.7 and full height.
TEST(BottomSheet, StartingHeights) {
    EXPECT_DOUBLE_EQ(NavigationStateExt::heightFraction(QStringLiteral("/checkoutPage"), true),
                     0.9);
    EXPECT_DOUBLE_EQ(NavigationStateExt::heightFraction(QStringLiteral("/checkoutPage"), false),
                     0.9);
    EXPECT_DOUBLE_EQ(
        NavigationStateExt::heightFraction(QStringLiteral("/create_appointment"), true), 0.7);
    EXPECT_DOUBLE_EQ(
        NavigationStateExt::heightFraction(QStringLiteral("/create_appointment"), false), 1.0);
}

TEST_F(RunningApp, SheetOpensOverThePageAndGivesItsValueBack) {
    start([](SharedPrefManager&) {});
    // The task stays pending while the sheet is open and finishes with the value given at closing,
    // so it is kept and awaited later.
    auto opened = NavigationStateExt::showCupertinoModalNamed(
        navigator(), QStringLiteral("/detail_appointment"),
        QVariantMap{{QStringLiteral("apt"), QVariant::fromValue(AppointmentModel{})}});
    ASSERT_NE(navigator().sheet(), nullptr);
    EXPECT_EQ(navigator().sheet()->name(), QStringLiteral("/detail_appointment"));
    QQuickItem* panel = nullptr;
    // The panel is looked up again on each poll because it may not exist yet, and it must be
    // visible and already contain the detail screen.
    ASSERT_TRUE(waitUntil([&] {
        panel = findItem(&window(), QStringLiteral("sheetPanel"));
        return panel && panel->isVisible() &&
               findItem(panel, QStringLiteral("appointmentDetailScreen"));
    }));
    navigator().closeSheet(42);
    // The 42 passed to closeSheet() comes back as the result of the task from the opening call.
    EXPECT_EQ(runTask(std::move(opened)).toInt(), 42);
    EXPECT_EQ(navigator().sheet(), nullptr);
    EXPECT_EQ(navigator().depth(), 1);  // the page under it stays

    // A tap outside the sheet closes it with no value.
    auto dismissed = NavigationStateExt::showCupertinoModalNamed(
        navigator(), QStringLiteral("/appointmentHistory"), QStringLiteral("cust-1"));
    // A click sent before the barrier is visible could land on the page beneath and leave the
    // sheet open.
    ASSERT_TRUE(waitUntil(
        [&] { return findItem(&window(), QStringLiteral("sheetBarrier"))->isVisible(); }));
    // The point lies near the window's top left corner, outside the panel, so the barrier receives
    // it.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(runTask(std::move(dismissed)).isValid());

    // A detail sheet without its appointment is refused at once.
    EXPECT_FALSE(runTask(NavigationStateExt::showCupertinoModalNamed(
                             navigator(), QStringLiteral("/detail_appointment"), QVariantMap{}))
                     .isValid());
    EXPECT_EQ(navigator().sheet(), nullptr);
    EXPECT_TRUE(hasLog(QStringLiteral("route argument refused")));
}

}  // namespace
