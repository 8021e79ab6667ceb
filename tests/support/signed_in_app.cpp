/*
 * Starts the real application for sign-in and shop creation tests and steers it by taps, keys and
 * route names. SetUp clears state that outlives a single test and starts the server; the test may
 * then fill m_settings before calling start(), which builds the application and begins recording
 * dialog messages. The helpers for items, routes and logs depend on start(). Waiting is done by
 * running the event loop, so requests and animations progress meanwhile. TearDown unwinds in the
 * reverse direction, from pages to server.
 */
#include "support/signed_in_app.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTest>

#include "constants/app_settings.h"
#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/logging/crash_reporting.h"
#include "core/network/dio_client.h"
#include "core/storage/credential_store.h"
#include "main/my_app.h"
#include "routes/app_navigator.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "support/coro_wait.h"
#include "support/local_server_fixture.h"
#include "support/qml_finder.h"
#include "support/quiet_console.h"
#include "support/wait_until.h"
#include "utils/dialog_request.h"
#include "utils/qml_dialog_host.h"

namespace {

// An item's visible flag already reflects its ancestors, but its opacity does not, so the parents
// are walked as well. Only an opacity of exactly 0 hides: an item fading in at 0.3 counts as
// shown. A null item skips the loop and gives false.
bool shown(QQuickItem* item) {
    for (QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() == 0.0) {
            return false;
        }
    }
    return item && item->width() > 0;
}

}  // namespace

void SignedInApp::SetUp() {
    // Setting the variable to a non-empty value keeps the console output for debugging.
    if (qEnvironmentVariableIsEmpty("PLUMEO_AUTH_VERBOSE")) {
        silenceConsole();
    }
    DataConstants::clear();
    // The draft is one shared instance, so values typed in an earlier test would otherwise appear
    // in this one.
    CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    draft.dispose();
    draft.email.reset();
    draft.industry.reset();
    draft.shop = {};
    m_server = startLocalServer();
}

void SignedInApp::TearDown() {
    // Pages that still load (the main shell's tabs) go first; their cancelled requests end
    // before the stand-in stops, so nothing of this test reaches the next one.
    if (m_app && m_app->myApp()) {
        navigator().pushNamedAndRemoveAll(QStringLiteral("/login"));
    }
    DioClient::setup().cancelAll();
    // Gives the cancelled requests time to deliver their last signals while the application still
    // exists.
    spinFor(100);
    m_app.reset();
    // Covers requests begun since the first cancel, including during the application's
    // destruction.
    DioClient::setup().cancelAll();
    CrashReporting::stop();
    m_server.reset();
    DataConstants::clear();
    qInstallMessageHandler(nullptr);
}

void SignedInApp::start(QSize size) {
    const QString base = m_server->baseUrl();
    QHash<QString, QString> values;
    for (const char* role :
         {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
        values.insert(QStringLiteral("prod/") + QLatin1String(role), base);
        values.insert(QStringLiteral("dev/") + QLatin1String(role), base);
    }
    for (auto it = m_settings.cbegin(); it != m_settings.cend(); ++it) {
        // Inserted after the service addresses, so a test's entry wins: m_settings with
        // "prod/auth" replaces the address set above.
        values.insert(it.key(), it.value());
    }
    auto sink = std::make_unique<MemoryReportSink>();
    // Kept for findLog() and logCount(); the application receives the sink itself below.
    m_reports = sink.get();
    m_app = std::make_unique<PlumeoApplication>(PlumeoApplication::Options{
        AppSettings::fromValues(values),
        DependenceInjection::Options{m_dir.filePath(QStringLiteral("preferences.ini")),
                                     []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                         co_return std::make_unique<MemoryCredentialStore>();
                                     }},
        std::move(sink)});
    runTask(m_app->startUp());
    m_app->windowManager().setFullScreen(false);
    window().resize(size);
    // Connected after start-up, so only dialogs opened from here on are recorded. The host is also
    // the context object, which ends the connection with it.
    QObject::connect(
        m_app->myApp()->dialogHost(), &QmlDialogHost::dialogOpened, m_app->myApp()->dialogHost(),
        [this](DialogRequest* request) {
            m_dialogs.append(request->properties().value(QStringLiteral("message")).toString());
        });
    ASSERT_TRUE(waitUntil([&] { return window().width() == size.width(); }));
}

AppNavigator& SignedInApp::navigator() {
    return *m_app->myApp()->navigator();
}

QQuickWindow& SignedInApp::window() {
    return *m_app->window();
}

std::unique_ptr<SharedPrefManager> SignedInApp::prefs() const {
    return getIt().get<SharedPrefManager>();
}

QQuickItem* SignedInApp::waitItem(const QString& objectName, int timeoutMs) {
    QQuickItem* found = nullptr;
    waitUntil(
        [&] {
            for (QQuickItem* item : findItems(&window(), objectName)) {
                // The first match in search order that is really on screen wins; pages left
                // underneath can hold items of the same name.
                if (shown(item)) {
                    found = item;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

void SignedInApp::tap(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    // A page that slides in is tapped once it stands still.
    QPointF last(-1e9, -1e9);
    QElapsedTimer still;
    waitUntil([&] {
        const QPointF at = item->mapToScene(QPointF(0, 0));
        // The impossible starting point makes the first pass differ and start the timer. Each
        // later movement restarts it, so the tap follows 250 ms without motion. An item that never
        // rests is tapped when the wait runs out.
        if (at != last) {
            last = at;
            still.start();
        }
        return still.elapsed() >= 250;
    });
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre.toPoint());
}

void SignedInApp::type(QQuickItem* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    QQuickItem* input = findItem(field, QStringLiteral("appFormFieldInput"));
    if (!input) {
        // Without a nested input, the item passed in is taken to be the input itself.
        input = field;
    }
    input->forceActiveFocus();
    // Keys sent before the focus arrives would go to another item or be lost.
    ASSERT_TRUE(waitUntil([&] { return input->hasActiveFocus(); }));
    for (const QChar c : text) {
        QTest::keyClick(&window(), c.toLatin1());
    }
}

bool SignedInApp::waitRoute(const QString& name, int timeoutMs) {
    return waitUntil([&] { return navigator().currentRouteName() == name; }, timeoutMs);
}

void SignedInApp::shot(const QString& name) {
    const QString folder = qEnvironmentVariable("PLUMEO_AUTH_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    // Lets running transitions settle before the picture is taken.
    spinFor(400);
    window().grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void SignedInApp::closeDialogs() {
    // Taps "Ok" on each dialog still showing, newest first.
    while (QQuickItem* ok = waitItem(QStringLiteral("okDialogOk"), 300)) {
        // The loop ends once 300 ms pass with no button showing.
        tap(ok);
        // A closing dialog may keep its button for a moment; waiting until another or none is
        // found avoids tapping the same one twice.
        waitUntil([&] { return findItem(&window(), QStringLiteral("okDialogOk")) != ok; }, 1000);
    }
}

const LogEntry* SignedInApp::findLog(const QString& message) const {
    // Returns the first exact match as a pointer into the sink's own list, so use it before more
    // is logged or the application ends.
    for (const LogEntry& e : m_reports->logs) {
        if (e.message == message) {
            return &e;
        }
    }
    return nullptr;
}

int SignedInApp::logCount(const QString& message) const {
    int n = 0;
    for (const LogEntry& e : m_reports->logs) {
        n += e.message == message ? 1 : 0;
    }
    return n;
}
