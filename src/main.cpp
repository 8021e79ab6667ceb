/*
 * Starts the program: sets up the web view and the application object, loads the settings, then
 * runs the asynchronous start-up under the event loop. Missing or unreadable settings do not stop
 * it; they give a message on stderr and default settings. An exception from the start-up is
 * printed and leads to exit code 1.
 */
#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

#include <QCoro/QCoroTask>

#include "constants/app_settings.h"
#include "main/build_info.h"
#include "main/dev_hooks.h"
#include "main/plumeo_application.h"
#include "main/web_view_setup.h"

// A statically linked QML plugin is only registered when something refers to it, which this macro
// does. It has to stand outside any namespace.
Q_IMPORT_QML_PLUGIN(PlumeoPlugin)

namespace {

AppSettings loadSettings(const QStringList& arguments) {
    const SettingsLocation location = locateSettingsFile(arguments);
    if (location.path.isEmpty()) {
        std::fprintf(stderr,
                     "Plumeo: no settings file found (looked in: %s).\n"
                     "Plumeo: the services are unreachable until one is given with "
                     "--config PATH or PLUMEO_CONFIG.\n",
                     qPrintable(location.looked.join(QStringLiteral(", "))));
        return {};
    }
    if (auto settings = AppSettings::fromFile(location.path)) {
        return *settings;
    }
    std::fprintf(stderr,
                 "Plumeo: the settings file %s could not be read; the services are "
                 "unreachable.\n",
                 qPrintable(location.path));
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    prepareWebView();
    QGuiApplication app(argc, argv);
    // Qt derives standard paths and default settings locations from these names, so they are set
    // before the application's own objects are built.
    QGuiApplication::setApplicationName(QStringLiteral("Plumeo"));
    QGuiApplication::setOrganizationName(QStringLiteral("Plumeo"));
    QGuiApplication::setApplicationVersion(build_info::version());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    PlumeoApplication plumeo(PlumeoApplication::Options{
        loadSettings(QGuiApplication::arguments()), DependenceInjection::defaultOptions(), {}});

    // The lambda captures nothing and takes the application as a parameter. The closure is a
    // temporary that is gone after this statement, while parameters live in the coroutine's frame
    // across suspensions.
    QCoro::connect(
        [](PlumeoApplication& p) -> QCoro::Task<bool> {
            try {
                co_await p.startUp();
                if (QQuickWindow* w = p.window()) {
                    installDevHooks(*w);
                }
                co_return true;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "Plumeo could not start: %s\n", e.what());
                co_return false;
            }
        }(plumeo),
        &app,
        [](bool started) {
            if (!started) {
                QGuiApplication::exit(1);
            }
        });
    return QGuiApplication::exec();
}
