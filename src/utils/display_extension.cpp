/*
 * Answers size questions from the window an item sits in, or from one found through
 * QGuiApplication when the caller has no item, and drops keyboard focus on request. Nothing is
 * cached, so a caller has to ask again after a resize.
 */
#include "utils/display_extension.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include "core/logging/app_logger.h"
#include "utils/app_utils.h"

namespace {

// The application's window: the first visible top-level window, else the first one.
QWindow* appWindow() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (window->isVisible()) {
            return window;
        }
    }
    return windows.isEmpty() ? nullptr : windows.constFirst();
}

}  // namespace

QSizeF DisplayExtension::screenSize(const QQuickItem* context) {
    const QQuickWindow* window = context ? context->window() : nullptr;
    // QSizeF() is an invalid size with -1 for both sides, so test it with isEmpty(), not against
    // 0.
    return window ? QSizeF(window->size()) : QSizeF();
}

QSizeF DisplayExtension::screenSizePhysical() {
    if (const QWindow* window = appWindow()) {
        return QSizeF(window->size());
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        return QSizeF(screen->size());
    }
    return QSizeF();
}

double DisplayExtension::screenWidthPx(const QQuickItem* context) {
    const QQuickWindow* window = context ? context->window() : nullptr;
    // A width of 400 at a ratio of 2.5 gives 1000.
    return window ? window->width() * window->devicePixelRatio() : 0.0;
}

double DisplayExtension::bottomSafeArea(const QQuickItem*) {
    return 0.0;
}

double DisplayExtension::statusBarHeight(const QQuickItem*) {
    return 0.0;
}

void DisplayExtension::hideSafeKeyboard() {
    // Exceptions must not travel through Qt's event loop, which may be what runs the handler
    // below.
    try {
        AppUtils::unfocus();
    } catch (...) {
        logError(QStringLiteral("hide keyboard failed"), {currentLoggedError(), QString(), {}});
    }
}

std::function<void()> DisplayExtension::hideSafeKeyboardHandler() {
    return [] { hideSafeKeyboard(); };
}
