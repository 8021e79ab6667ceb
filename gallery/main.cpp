// The screen gallery: the stand-in back end in process, the application signed in as
// its demo logins, every sample screen written as a picture at phone and tablet size.
#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

#include <QCoro/QCoroTask>

#include "constants/app_settings.h"
#include "core/logging/report_sink.h"
#include "core/storage/credential_store.h"
#include "gallery_photos.h"
#include "gallery_runner.h"
#include "local_server.h"
#include "local_store.h"
#include "main/plumeo_application.h"
#include "main/web_view_setup.h"
#include "showcase_data.h"
#include "utils/app_clock.h"

// Needed when the QML module is linked statically: nothing else here refers to the plugin, so
// without this line the module could be left out of the executable.
Q_IMPORT_QML_PLUGIN(PlumeoPlugin)

namespace {

// The settings of a run against the stand-in (the same template scripts/run uses), with
// its address filled in.
AppSettings standInSettings(const QString& base, const QString& folder) {
    // When the template or the copy cannot be opened, the caller gets default settings instead of
    // an error.
    QFile in(QStringLiteral(":/gallery/plumeo.local.ini.in"));
    if (!in.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString path = folder + QStringLiteral("/plumeo.ini");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return {};
    }
    out.write(QString::fromUtf8(in.readAll()).replace(QStringLiteral("@BASE_URL@"), base).toUtf8());
    // Closed before fromFile opens the same path, so that buffered text has reached the disk.
    out.close();
    return AppSettings::fromFile(path).value_or(AppSettings{});
}

// The gallery's fixed instant: the demo shop's today at 11:30 in its zone, in the middle of
// its working day, so that the calendar shows the current-time line among the day's
// bookings and every run draws the same pictures.
QDateTime demoInstant(const QTimeZone& shopZone) {
    // The date is taken in the shop's zone, not the machine's. At 02:00 UTC on the 10th, a shop
    // six hours behind UTC is still on the 9th.
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(shopZone).date();
    return QDateTime(today, QTime(11, 30), shopZone);
}

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type >= QtCriticalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // Set before the application object exists, because Qt chooses its platform plugin while
    // building it. A value from the outside is kept, so a run can still be watched on a real
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // Folders of its own, so that the gallery never touches a user's preferences.
    QTemporaryDir home;
    // Set before anything asks for the standard folders. The temporary folder is removed when main
    // returns, and the settings and preferences files in it go with it.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());

    relaxWebViewSandboxForRoot();
    prepareWebView();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("PlumeoGallery"));
    QGuiApplication::setOrganizationName(QStringLiteral("Plumeo"));
    // Fixed, so that dates and numbers in the pictures do not depend on the machine's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a picture of every sample screen."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Output folder."),
                                 QStringLiteral("dir"), QStringLiteral("build/screens/gallery"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Only routes matching this pattern."),
                                  QStringLiteral("pattern"));
    const QCommandLineOption limit(QStringLiteral("limit"),
                                   QStringLiteral("At most this many samples."),
                                   QStringLiteral("n"), QStringLiteral("-1"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Fail when a picture is missing or blank."));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Show the application's console."));
    parser.addOptions({out, only, limit, check, verbose});
    // Ends the process itself on the help option or an unknown one, before any server is started.
    parser.process(app);
    if (!parser.isSet(verbose)) {
        qInstallMessageHandler(quiet);
    }

    // The shop's zone is needed to find today's date, and the date is needed to build the data. A
    // first, throwaway store gives the zone; the one that is kept is built with the date.
    const QDateTime instant = demoInstant(LocalStore::demo().shopZone());
    // The source hands out the same instant on each call, so the application's clock stands still
    // during the run. It is set before the server and the application are built, so both start
    // with it.
    AppClock::setSource([instant] { return instant; });
    LocalStore demo = LocalStore::demo(instant.date());
    showcase_data::addTo(demo, instant.date());
    // The store is moved into the server; later changes go through server.store(), not through
    // demo.
    LocalServer server(std::move(demo));
    // Listening comes before the settings are written, since they carry the server's address.
    if (server.listen() == 0) {
        std::fputs("gallery: the stand-in back end could not listen\n", stderr);
        return 1;
    }
    gallery_photos::addTo(server);
    // Declared after the temporary folder and the server, so it is destroyed before them.
    // Credentials and reports are kept in memory, and the preferences go to the temporary folder.
    PlumeoApplication plumeo(PlumeoApplication::Options{
        standInSettings(server.baseUrl(), home.path()),
        DependenceInjection::Options{home.filePath(QStringLiteral("preferences.ini")),
                                     []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                         co_return std::make_unique<MemoryCredentialStore>();
                                     }},
        std::make_unique<MemoryReportSink>()});

    // A gallery that hangs must not block a build.
    QTimer::singleShot(std::chrono::minutes(20), &app, [] {
        // Status 2 also stands for an empty choice of samples; the text on stderr tells the two
        // apart.
        std::fputs("gallery: gave up after twenty minutes\n", stderr);
        QGuiApplication::exit(2);
    });
    const GalleryOptions options{parser.value(out), parser.value(only), parser.value(limit).toInt(),
                                 parser.isSet(check)};
    // The coroutine's lambda captures nothing and gets its inputs as parameters. Parameters are
    // kept in the coroutine's frame, while captures would live in the temporary lambda, which is
    // gone once this statement ends and the task is still suspended.
    QCoro::connect(
        [](PlumeoApplication& p, LocalServer& s, GalleryOptions o) -> QCoro::Task<int> {
            try {
                // A start-up that throws becomes status 1 here, so the exit call is still reached.
                co_await p.startUp();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "gallery: the application could not start: %s\n", e.what());
                co_return 1;
            }
            co_return co_await runGallery(p, s, std::move(o));
        }(plumeo, server, options),
        &app, [](int status) { QGuiApplication::exit(status); });
    return QGuiApplication::exec();
}
