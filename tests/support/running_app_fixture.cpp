/*
 * Runs the whole application in-process against a local server and drives its window with
 * simulated mouse and keyboard input. start() must come first: it brings up the server, writes the
 * preferences, starts the application, sizes the window and wraps its dialog host to note red
 * toasts. openShell() then opens the initial route, and the click and type helpers act on items
 * found by objectName.
 */
#include "support/running_app_fixture.h"

#include <QTest>

#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/logging/crash_reporting.h"
#include "core/logging/report_sink.h"
#include "core/network/dio_client.h"
#include "core/storage/credential_store.h"
#include "core/storage/preference_keys.h"
#include "core/storage/preference_store.h"
#include "main/my_app.h"
#include "routes/app_navigator.h"
#include "support/coro_wait.h"
#include "support/local_server_fixture.h"
#include "support/qml_finder.h"
#include "support/quiet_console.h"
#include "support/recorded_requests.h"
#include "support/wait_until.h"
#include "utils/dialog_host.h"
#include "utils/dialog_utils.h"
#include "utils/qml_dialog_host.h"

namespace {

// Records every red toast and hands everything on to the window's own host.
class ForwardingHost : public DialogHost {
public:
    // The inner host is borrowed and must outlive this wrapper.
    explicit ForwardingHost(DialogHost* inner) : m_inner(inner) {}
    void showToast(ToastKind kind, const QString& text,
                   std::chrono::milliseconds duration) override {
        if (kind == ToastKind::Failed) {
            failed.append(text);
        }
        m_inner->showToast(kind, text, duration);
    }
    void openDialog(DialogRequest& request) override { m_inner->openDialog(request); }
    bool isTablet() const override { return m_inner->isTablet(); }
    QStringList failed;

private:
    DialogHost* m_inner;
};

std::unique_ptr<ForwardingHost> g_host;

}  // namespace

void CustomerApp::SetUp() {
    showOnlyQmlWarnings();
    DataConstants::clear();
}

void CustomerApp::TearDown() {
    // DialogUtils was given a raw pointer to the wrapper, so it is cleared before the wrapper is
    // destroyed; the wrapper in turn goes before the application whose host it forwards to.
    DialogUtils::setHost(nullptr);
    g_host.reset();
    m_app.reset();
    // Client work is cancelled while the server still exists.
    DioClient::setup().cancelAll();
    CrashReporting::stop();
    m_server.reset();
    DataConstants::clear();
    qInstallMessageHandler(nullptr);
}

void CustomerApp::start(const QString& role, QSize size,
                        const std::function<void(LocalStore&)>& store) {
    LocalStore data = LocalStore::demo();
    if (store) {
        // The test's changes go in here because the store is moved into the server next.
        store(data);
    }
    m_server = startLocalServer(std::move(data));
    const QString base = m_server->baseUrl();
    QHash<QString, QString> values;
    for (const char* r : {"platform", "tenant", "auth", "user", "permission", "notification",
                          "salon", "identity"}) {
        values.insert(QStringLiteral("prod/") + QLatin1String(r), base);
        values.insert(QStringLiteral("dev/") + QLatin1String(r), base);
    }
    auto sink = std::make_unique<MemoryReportSink>();
    // Borrowed pointer, taken before the sink moves into the application's options.
    m_reports = sink.get();
    const QString prefsPath = m_dir.filePath(QStringLiteral("preferences.ini"));
    m_app = std::make_unique<PlumeoApplication>(PlumeoApplication::Options{
        AppSettings::fromValues(values),
        DependenceInjection::Options{prefsPath,
                                     []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                         co_return std::make_unique<MemoryCredentialStore>();
                                     }},
        std::move(sink)});
    {
        // A short-lived store on the same file puts the shop and role in place before start-up.
        // sync() writes them out, and the block ends the store before the application runs.
        PreferenceStore seed(prefsPath, std::make_unique<MemoryCredentialStore>());
        SharedPrefManager p(seed);
        p.setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
        p.setString(PrefKeys::role, role);
        seed.sync();
    }
    runTask(m_app->startUp());
    // Set through the application's own manager after start-up: its credential store is a
    // different object from the seeding one, so a value held in that one would not carry over.
    getIt().get<SharedPrefManager>()->setString(PrefKeys::accessToken, QStringLiteral("t"));
    DataConstants::role = role;
    // Start-up shows the window full screen, which fills the offscreen screen: the test's
    // size holds only once full screen is off.
    m_app->windowManager().setFullScreen(false);
    window().showNormal();
    window().resize(size);
    // The new size may arrive only after some events, so this waits up to two seconds; a miss
    // fails the test but start() goes on.
    EXPECT_TRUE(waitUntil([&] { return window().size() == size; }, 2000))
        << "the window did not take the asked size";
    // The window's host is asked for only after start-up, and the wrapper then takes its place in
    // DialogUtils.
    g_host = std::make_unique<ForwardingHost>(m_app->myApp()->dialogHost());
    DialogUtils::setHost(g_host.get());
}

void CustomerApp::openShell() {
    m_app->myApp()->openInitialRoute();
}

AppNavigator& CustomerApp::navigator() const {
    return *m_app->myApp()->navigator();
}

QQuickWindow& CustomerApp::window() const {
    return *m_app->window();
}

QQuickItem* CustomerApp::item(const QString& objectName) const {
    return findItem(&window(), objectName);
}

QQuickItem* CustomerApp::waitItem(const QString& objectName, int timeoutMs) const {
    QQuickItem* found = nullptr;
    waitUntil(
        [&] {
            // Several items can share a name, so hidden or zero-width ones are passed over and the
            // first usable one is taken.
            for (QQuickItem* i : findItems(&window(), objectName)) {
                if (i->isVisible() && i->width() > 0) {
                    found = i;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    // Still null when the time ran out.
    return found;
}

void CustomerApp::clickItem(QQuickItem* target) {
    // The centre is mapped from item to scene coordinates: a 100 by 40 item placed unscaled at
    // (20, 10) is clicked at (70, 30).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QCoreApplication::processEvents();
}

bool CustomerApp::click(const QString& objectName) {
    QQuickItem* target = waitItem(objectName);
    if (!target) {
        return false;
    }
    clickItem(target);
    return true;
}

void CustomerApp::typeInto(QQuickItem* field, const QString& text) {
    // A field may wrap its real input, which is clicked to take the focus; without one, the field
    // itself is clicked.
    QQuickItem* input = findItem(field, QStringLiteral("appFormFieldInput"));
    clickItem(input ? input : field);
    for (const QChar key : text) {
        // Keys go to the window, which passes them to the focused item. The text has to be
        // Latin-1, as toLatin1() gives 0 for other characters.
        QTest::keyClick(&window(), key.toLatin1());
    }
    QCoreApplication::processEvents();
}

QList<LocalRequest> CustomerApp::requestsTo(const QByteArray& method, const QString& part) const {
    return ::requestsTo(*m_server, method, part, PathMatch::Contains);
}

QStringList CustomerApp::failedToasts() const {
    // The list is empty until start() has installed the wrapper, and again after TearDown().
    return g_host ? g_host->failed : QStringList();
}

bool CustomerApp::savePng(const QString& name) const {
    // Without the variable no picture is taken and the result is false, the same as for a failed
    // save.
    const QString dir = qEnvironmentVariable("PLUMEO_SHOTS");
    if (dir.isEmpty()) {
        return false;
    }
    return window().grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
