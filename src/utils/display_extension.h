#pragma once

#include <QSizeF>
#include <functional>

class QQuickItem;

// Window and keyboard helpers for views. The context is any item of the view.
class DisplayExtension {
public:
    DisplayExtension() = delete;

    // The logical size of the context's window (empty without one).
    static QSizeF screenSize(const QQuickItem* context);
    // The logical size of the application's only window, for code without a context;
    // before the window exists, the primary screen's.
    static QSizeF screenSizePhysical();
    // The width of the context's window in physical pixels.
    static double screenWidthPx(const QQuickItem* context);
    // System insets of the view; desktop windows have none.
    static double bottomSafeArea(const QQuickItem* context);
    static double statusBarHeight(const QQuickItem* context);

    // Removes keyboard focus from the focused field, if any (which hides an on-screen
    // keyboard). Never throws: a failure is logged as "hide keyboard failed".
    static void hideSafeKeyboard();
    // A ready-made tap handler that does the same.
    static std::function<void()> hideSafeKeyboardHandler();
};
