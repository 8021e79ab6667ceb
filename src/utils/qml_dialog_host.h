#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <functional>

#include "utils/dialog_host.h"
#include "utils/dialog_request.h"
#include "utils/toast_queue.h"

class QWindow;

// The dialog host that the QML root draws: toasts through its queue, dialogs through
// dialogOpened, which the root's dialog layer turns into views.
class QmlDialogHost : public QObject, public DialogHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    Q_PROPERTY(ToastQueue* toasts READ toasts CONSTANT)
public:
    // window gives the application's window (nullptr while there is none).
    explicit QmlDialogHost(std::function<QWindow*()> window, QObject* parent = nullptr);

    ToastQueue* toasts() { return &m_toasts; }

    void showToast(ToastKind kind, const QString& text,
                   std::chrono::milliseconds duration) override;
    void openDialog(DialogRequest& request) override;
    bool isTablet() const override;

Q_SIGNALS:
    void dialogOpened(DialogRequest* request);

private:
    std::function<QWindow*()> m_window;
    ToastQueue m_toasts;
};
