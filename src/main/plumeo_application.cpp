#include "main/plumeo_application.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <stdexcept>

#include "components/ui_kit_setup.h"
#include "constants/config.h"
#include "core/logging/app_logger.h"
#include "core/logging/crash_reporting.h"
#include "core/logging/report_sink.h"
#include "core/network/dio_client.h"
#include "core/network/session_hooks.h"
#include "core/platform/google_auth_service.h"
#include "core/platform/sync_timezone_isolate.h"
#include "core/realtime/cloud_options.h"
#include "core/realtime/fire_store_manager.h"
#include "main/build_info.h"
#include "main/my_app.h"
#include "main/reporting_setup.h"
#include "routes/routes_manager.h"
#include "screens/checkin/checkin_cubit.h"
#include "utils/animation_loading.h"
#include "utils/app_utils.h"
#include "utils/orientation.h"

namespace {

const QUrl& rootViewUrl() {
    static const QUrl url(QStringLiteral("qrc:/qt/qml/Plumeo/main/Main.qml"));
    return url;
}

// The sign-out the HTTP client starts when a session cannot be renewed.
QCoro::Task<> signOutAfterFailedRefresh() {
    try {
        co_await AppUtils::logout();
    } catch (...) {
        logError(QStringLiteral("logout failed"), {.error = currentLoggedError()});
    }
}

}  // namespace

PlumeoApplication::PlumeoApplication(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)) {}

PlumeoApplication::~PlumeoApplication() {
    // The view tree goes before the holders it shows.
    m_compiledAhead.clear();
    m_engine.reset();
    m_myApp.reset();
    // No call a holder started outlives the application: its answer would reach a window
    // and a dialog host that are gone or belong to another application.
    DioClient::endSession();
}

QCoro::Task<> PlumeoApplication::startUp() {
    Config::install(m_options.settings);

    // Tablets are held in landscape (nothing to do on the desktop).
    setOrientation();

    // The window goes full screen as soon as it exists.
    m_windowManager.setFullScreen(true);

    GoogleAuthService::shared().init();

    // Zone-aware date-times use the system's IANA database through QTimeZone.

    // The engine compiles the root view on its own thread meanwhile; the fonts load here
    // and must be in before the first view is made.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    prepareUiKitEngine(*m_engine);
    compileAhead(rootViewUrl());
    loadAppFonts();

    // The stored session (the credential store's read) decides the first route; its page
    // is compiled next.
    co_await DependenceInjection::init(std::move(m_options.storage));
    compileAhead(RoutesManager::pageUrlOf(MyApp::resolveInitialRoute()));

    // The cloud project behind the realtime appointment listener.
    FireStoreManager::initialize(CloudOptions::fromSettings(m_options.settings));

    // The time-zone list is filled while start-up continues (not waited for).
    SyncTimezoneIsolate::setTimezones();

    const QString version = build_info::version();
    const QString buildNumber = build_info::buildNumber();

    std::unique_ptr<ReportSink> sink = std::move(m_options.reportSink);
    if (!sink) {
        sink = std::make_unique<JsonLinesReportSink>(
            reporting_setup::reportFilePath(), reporting_setup::releaseName(version, buildNumber),
            buildNumber);
    }
    CrashReporting::start(reporting_setup::options(Config::crashReportDsn(), version, buildNumber),
                          std::move(sink));
    runApp(version, buildNumber);
}

void PlumeoApplication::runApp(const QString& version, const QString& buildNumber) {
    reporting_setup::announceBoot(version, buildNumber);

    // The kiosk's holder is made at once, before the root view.
    m_myApp = std::make_unique<MyApp>(std::make_unique<CheckinCubit>(), m_windowManager);
    SessionHooks::setSignOut([] { signOutAfterFailedRefresh(); });
    SessionHooks::setDismissLoading([] { AnimationLoading::dismiss(); });

    m_myApp->attachTo(*m_engine);
    // Waits for the root view's compilation where it is not done yet.
    m_engine->load(rootViewUrl());
    auto* root = window();
    if (!root) {
        throw std::runtime_error("the root view could not be loaded");
    }
    m_windowManager.attach(root);
    connect(
        root, &QQuickWindow::frameSwapped, this,
        [this] {
            m_compiledAhead.clear();
            Q_EMIT firstFrameShown();
        },
        Qt::SingleShotConnection);
    m_myApp->openInitialRoute();
}

void PlumeoApplication::compileAhead(const QUrl& url) {
    if (url.isEmpty()) {
        return;
    }
    m_compiledAhead.push_back(
        std::make_unique<QQmlComponent>(m_engine.get(), url, QQmlComponent::Asynchronous));
}

QQuickWindow* PlumeoApplication::window() const {
    if (!m_engine || m_engine->rootObjects().isEmpty()) {
        return nullptr;
    }
    return qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
}
