/*
 * Waits for the window's first frame and then either quits or saves a screenshot after a delay, as
 * the environment asks. With neither asked for, nothing is connected. When both are set, quitting
 * wins and no picture is taken.
 */
#include "main/dev_hooks.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

void installDevHooks(QQuickWindow& window) {
    const QString shotPath = qEnvironmentVariable("PLUMEO_SCREENSHOT");
    const bool exitAfterFirstFrame = qEnvironmentVariableIntValue("PLUMEO_EXIT_AFTER_FIRST_FRAME");
    if (shotPath.isEmpty() && !exitAfterFirstFrame) {
        return;
    }
    // The window as context brings the handler to the window's thread, since frameSwapped may come
    // from the render thread and grabWindow belongs on the GUI thread.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, shotPath, exitAfterFirstFrame] {
            if (exitAfterFirstFrame) {
                std::fputs("first frame\n", stdout);
                std::fflush(stdout);
                QTimer::singleShot(0, qApp, [] { QGuiApplication::exit(0); });
                return;
            }
            bool ok = false;
            const int delay = qEnvironmentVariableIntValue("PLUMEO_SCREENSHOT_DELAY_MS", &ok);
            // An unset or non-numeric delay clears ok and gives 3000 ms, while "0" is a valid
            // number and gives no delay.
            QTimer::singleShot(ok ? delay : 3000, &window, [&window, shotPath] {
                const QImage image = window.grabWindow();
                if (image.save(shotPath)) {
                    std::fprintf(stdout, "screenshot written to %s\n", qPrintable(shotPath));
                } else {
                    std::fprintf(stderr, "screenshot could not be written to %s\n",
                                 qPrintable(shotPath));
                }
                std::fflush(stdout);
            });
        },
        Qt::SingleShotConnection);
}
