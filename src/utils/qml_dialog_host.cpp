/*
 * Passes toasts to a queue and dialogs to a signal, and judges tablet size from the current
 * window.
 */
#include "utils/qml_dialog_host.h"

#include <QWindow>

#include "components/device_class.h"

QmlDialogHost::QmlDialogHost(std::function<QWindow*()> window, QObject* parent)
    : QObject(parent), m_window(std::move(window)) {}

void QmlDialogHost::showToast(ToastKind kind, const QString& text,
                              std::chrono::milliseconds duration) {
    m_toasts.enqueue(kind, text, duration);
}

void QmlDialogHost::openDialog(DialogRequest& request) {
    Q_EMIT dialogOpened(&request);
}

bool QmlDialogHost::isTablet() const {
    // Fetched at each call, since the window can be absent or resized; without one, NaN stands for
    // both sides.
    const QWindow* window = m_window ? m_window() : nullptr;
    if (!window) {
        return DeviceClass::isTabletSize(qQNaN(), qQNaN());
    }
    return DeviceClass::isTabletSize(window->width(), window->height());
}
