// The CPU an idle window uses: the application's sign-in, calendar, checkout and
// settings screens, each left alone for ten seconds once it has settled, against a bare
// Qt Quick window (one text) measured the same way in the same run. Prints, for each,
// the share of one core used and the frames drawn meanwhile.
//   bench_idle [seconds]
// Without a display it starts a virtual one (Xvfb) and uses the software renderer, as
// scripts/run does; QT_QPA_PLATFORM=offscreen measures the offscreen platform instead.
#include <sys/resource.h>

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "constants/app_settings.h"
#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/logging/crash_reporting.h"
#include "core/network/dio_client.h"
#include "core/storage/credential_store.h"
#include "core/storage/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/storage/shared_pref_manager.h"
#include "local_server.h"
#include "main/my_app.h"
#include "main/plumeo_application.h"
#include "models/appointment/appointment_model.h"
#include "routes/app_navigator.h"
#include "routes/navigation_state_ext.h"

// Runs the application twice in one process, first signed out and then signed in, against a local
// server, and samples CPU time and swapped frames while the event loop idles. main sets the
// environment before it creates the QGuiApplication, measures the bare window, then for each start
// waits until a screen shows, measures and reports it. The first application is torn down before
// the second starts, because both use the same preferences file and the static state of
// DataConstants. Waits on the application run the event loop, so timers, replies and rendering go
// on. A screen that does not appear ends the run with exit code 1.
Q_IMPORT_QML_PLUGIN(PlumeoPlugin)

namespace {

constexpr QSize kWindow(1280, 800);
constexpr int kSettleMs = 3000;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Runs the event loop (sleeping while there is nothing to do) for the given time.
void idleFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() holds, looking every 20 ms; false on time-out.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        idleFor(20);
    }
    return true;
}

void runTask(QCoro::Task<> task) {
    bool finished = false;
    // The lambda stays in a named variable because its coroutine reaches the captured task and
    // flag through the lambda object, which has to exist for as long as the coroutine runs.
    auto wrapper = [&]() -> QCoro::Task<> {
        co_await std::move(task);
        finished = true;
    };
    auto running = wrapper();
    waitFor([&] { return finished; }, 60000);
}

// User plus system time of the whole process, summed over its threads, so render and network
// threads count too. Only the difference between two calls is of use, since the total grows from
// process start.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Figures {
    double corePercent = 0;
    int frames = 0;
};

// Lets the window settle, then measures the process over the given time.
Figures measure(QQuickWindow& window, int seconds) {
    // The frame counter is connected after this wait, so frames drawn while the screen settles are
    // not counted.
    idleFor(kSettleMs);
    int frames = 0;
    // Qt may emit frameSwapped from a render thread. With the window as context object the lambda
    // runs in the window's own thread, during idleFor, so the plain int needs no lock.
    const auto counter =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; });
    QElapsedTimer wall;
    const double cpuStart = cpuSeconds();
    wall.start();
    idleFor(seconds * 1000);
    const double cpu = cpuSeconds() - cpuStart;
    // The real elapsed time is the divisor, not the requested one, because the event loop can
    // return a little late. For example, 0.05 s of CPU over 10 s gives 0.5 % of a core; several
    // busy threads could exceed 100 %.
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    QObject::disconnect(counter);
    return {100.0 * cpu / elapsed, frames};
}

// The bare figures are repeated on each line for direct comparison. The 1 % mark only picks the
// label and does not affect the exit code. The flush lets a line appear as soon as its screen is
// measured.
void report(const char* name, const Figures& f, const Figures& bare) {
    std::printf("%-10s %6.2f %% of a core  %5d frames   bare %6.2f %%  %4d frames   %s\n", name,
                f.corePercent, f.frames, bare.corePercent, bare.frames,
                f.corePercent < 1.0 ? "(under 1 %)" : "(over 1 %)");
    std::fflush(stdout);
}

// The engine is local, so the bare window is gone before the application starts and adds nothing
// to the later figures. If the QML gives no window, the CPU figure is -1 and the run goes on.
Figures bareWindow(int seconds) {
    QQmlApplicationEngine engine;
    engine.loadData(
        "import QtQuick\n"
        "Window { width: 1280; height: 800; visible: true; title: \"bare\"\n"
        "  Text { anchors.centerIn: parent; text: \"bare window\" } }\n");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) {
        return {-1, 0};
    }
    return measure(*window, seconds);
}

// A virtual display for the run when there is none; stopped with the object.
class VirtualDisplay {
public:
    bool start() {
        // The process id spreads parallel runs over the first fifty numbers: id 1234 starts at 150
        // + 34 = 184. From there the search goes up to 249, skipping numbers that have a lock
        // file.
        for (int number = 150 + static_cast<int>(QCoreApplication::applicationPid() % 50);
             number < 250; ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
                continue;
            }
            const QString name = QStringLiteral(":%1").arg(number);
            m_process.start(QStringLiteral("Xvfb"),
                            {name, QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
            // A failure here means the program itself could not be launched, so another display
            // number would not help and the search ends.
            if (!m_process.waitForStarted(5000)) {
                return false;
            }
            // The server is ready once its socket exists.
            for (int i = 0; i < 100; ++i) {
                if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
                    qputenv("DISPLAY", name.toLocal8Bit());
                    return true;
                }
                // A server that has exited, for example because the number was taken meanwhile,
                // will not create its socket. The loop stops early and the next number is tried;
                // otherwise the wait lasts up to 100 x 50 ms = 5 s.
                if (m_process.state() != QProcess::Running) {
                    break;
                }
                QThread::msleep(50);
            }
            m_process.kill();
            m_process.waitForFinished(2000);
        }
        return false;
    }
    ~VirtualDisplay() {
        if (m_process.state() == QProcess::Running) {
            m_process.terminate();
            m_process.waitForFinished(3000);
        }
    }

private:
    QProcess m_process;
};

// Gives the seven roles the same address under both prefixes, plus the payment address: 15 entries
// in all. Whichever prefix is looked up, the request goes to the local server.
QHash<QString, QString> serviceUrls(const QString& base) {
    QHash<QString, QString> values{{QStringLiteral("payment/baseUrl"), base}};
    for (const char* role :
         {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
        values.insert(QStringLiteral("prod/") + QLatin1String(role), base);
        values.insert(QStringLiteral("dev/") + QLatin1String(role), base);
    }
    return values;
}

// The application over the stand-in, with or without the demo owner's session.
std::unique_ptr<PlumeoApplication> startApp(const QString& base, const QString& folder,
                                            bool signedIn) {
    DataConstants::clear();
    const QString file = QDir(folder).filePath(QStringLiteral("preferences.ini"));
    // The previous start used this same path, so the file is removed to keep its preferences out
    // of this one.
    QFile::remove(file);
    if (signedIn) {
        // The shop and role are written by a short-lived store and synced to disk before the
        // application is built, so that it finds them in the file when it starts.
        PreferenceStore seed(file, std::make_unique<MemoryCredentialStore>());
        SharedPrefManager prefs(seed);
        prefs.setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
        prefs.setString(PrefKeys::role, QStringLiteral("Admin"));
        seed.sync();
    }
    auto app = std::make_unique<PlumeoApplication>(PlumeoApplication::Options{
        AppSettings::fromValues(serviceUrls(base)),
        DependenceInjection::Options{file,
                                     []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                         co_return std::make_unique<MemoryCredentialStore>();
                                     }},
        std::make_unique<MemoryReportSink>()});
    runTask(app->startUp());
    // Without a window there is nothing to measure; the caller gets null and the half-started
    // application is destroyed here.
    if (!app->window()) {
        return nullptr;
    }
    if (signedIn) {
        // The token is set on the running application, after start-up, because its credential
        // store is a new in-memory one, separate from the one used for seeding.
        getIt().get<SharedPrefManager>()->setString(PrefKeys::accessToken, QStringLiteral("t"));
    }
    // Leaves full screen before resizing, so that the requested size can take effect and the
    // screens are measured at the same size as the bare window.
    app->windowManager().setFullScreen(false);
    app->window()->resize(kWindow);
    return app;
}

// Searches depth first. An invisible item rules out its whole subtree, and a match needs a width
// above zero, so an item that exists but is not laid out yet does not count as shown. A match
// without width still has its children searched.
bool shownItem(const QQuickItem* item, const QString& name) {
    if (!item->isVisible()) {
        return false;
    }
    if (item->objectName() == name && item->width() > 0) {
        return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&name](const QQuickItem* child) { return shownItem(child, name); });
}

bool hasItem(QQuickWindow& window, const char* objectName) {
    return shownItem(window.contentItem(), QString::fromLatin1(objectName));
}

// Replaces all pages with the sign-in route and cancels requests while the application still
// exists, then gives the event loop 200 ms for deferred deletions. The second cancel covers
// requests begun during teardown. A null pointer is accepted, and the caller's pointer is empty
// afterwards.
void stopApp(std::unique_ptr<PlumeoApplication>& app) {
    if (app && app->myApp()) {
        app->myApp()->navigator()->pushNamedAndRemoveAll(QStringLiteral("/login"));
    }
    DioClient::setup().cancelAll();
    idleFor(200);
    app.reset();
    DioClient::setup().cancelAll();
    DataConstants::clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Declared before the QGuiApplication so that it is destroyed after it: the display has to
    // outlive the windows connected to it.
    VirtualDisplay display;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        if (!display.start()) {
            std::fputs("no display and Xvfb could not start\n", stderr);
            return 1;
        }
        // A renderer already chosen in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
            qputenv("QT_QUICK_BACKEND", "software");
        }
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("PlumeoBenchIdle"));
    // Text that is not a number reads as 0 and is raised to 1, as are negative values, so the
    // measured time is at least one second.
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    qInstallMessageHandler(quiet);
    const QTemporaryDir home;
    // Points the data directory into the temporary folder, which keeps the run away from the
    // user's own files and is removed when main ends.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());

    LocalServer server(LocalStore::demo());
    if (server.listen(0) == 0) {
        std::fputs("the stand-in could not listen\n", stderr);
        return 1;
    }
    std::printf("idle windows %dx%d, %d s each after %d s to settle; platform %s, %s renderer\n",
                kWindow.width(), kWindow.height(), seconds, kSettleMs / 1000,
                qPrintable(QGuiApplication::platformName()),
                qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
                    ? "default"
                    : qgetenv("QT_QUICK_BACKEND").constData());

    const Figures bare = bareWindow(seconds);

    auto signIn = startApp(server.baseUrl(), home.path(), false);
    // The null test comes first, since the wait looks into the application's window.
    if (!signIn || !waitFor([&] { return hasItem(*signIn->window(), "loginScreen"); })) {
        std::fprintf(stderr, "the sign-in screen did not show (route %s)\n",
                     signIn ? qPrintable(signIn->myApp()->navigator()->currentRouteName()) : "-");
        return 1;
    }
    report("sign-in", measure(*signIn->window(), seconds), bare);
    stopApp(signIn);
    CrashReporting::stop();

    auto shop = startApp(server.baseUrl(), home.path(), true);
    if (!shop) {
        std::fputs("the application did not start\n", stderr);
        return 1;
    }
    // Both references point into the application held by shop and must not be used after stopApp.
    QQuickWindow& window = *shop->window();
    AppNavigator& navigator = *shop->myApp()->navigator();
    navigator.pushNamedAndRemoveAll(QStringLiteral("/mainShell"));
    if (!waitFor([&] { return hasItem(window, "dayGrid"); })) {
        std::fprintf(stderr, "the calendar did not show (route %s)\n",
                     qPrintable(navigator.currentRouteName()));
        return 1;
    }
    report("calendar", measure(window, seconds), bare);

    AppointmentModel booking;
    booking.appointmentId = QStringLiteral("grp-37");
    NavigationStateExt::showCupertinoModalNamed(navigator, QStringLiteral("/checkoutPage"),
                                                QVariant::fromValue(booking));
    // Only the presence of the sheet is awaited; what it loads afterwards has the settle time in
    // measure to arrive.
    if (!waitFor([&] { return navigator.sheet() != nullptr; })) {
        std::fputs("the checkout did not show\n", stderr);
        return 1;
    }
    report("checkout", measure(window, seconds), bare);
    // Closed before the next step so that the sheet is not measured together with the settings.
    navigator.closeSheet();

    navigator.pushNamed(QStringLiteral("/settings"));
    if (!waitFor([&] { return navigator.currentRouteName() == QStringLiteral("/settings"); })) {
        std::fputs("the settings did not show\n", stderr);
        return 1;
    }
    report("settings", measure(window, seconds), bare);
    stopApp(shop);
    CrashReporting::stop();
    return 0;
}
