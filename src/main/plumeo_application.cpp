#include "main/plumeo_application.h"

#include <QQmlApplicationEngine>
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
#include "screens/checkin/checkin_cubit.h"
#include "utils/animation_loading.h"
#include "utils/app_utils.h"
#include "utils/orientation.h"

namespace {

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

    co_await DependenceInjection::init(std::move(m_options.storage));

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

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_myApp->attachTo(*m_engine);
    installUiKit(*m_engine);
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Plumeo/main/Main.qml")));
    auto* root = window();
    if (!root) {
        throw std::runtime_error("the root view could not be loaded");
    }
    m_windowManager.attach(root);
    connect(root, &QQuickWindow::frameSwapped, this, &PlumeoApplication::firstFrameShown,
            Qt::SingleShotConnection);
    m_myApp->openInitialRoute();
}

QQuickWindow* PlumeoApplication::window() const {
    if (!m_engine || m_engine->rootObjects().isEmpty()) {
        return nullptr;
    }
    return qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
}
