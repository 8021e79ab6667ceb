#pragma once

#include <QList>
#include <QStringList>
#include <chrono>

#include "utils/qml_dialog_host.h"

// The QML root's dialog host that also records every toast, by kind, with its duration.
class ToastRecordingHost : public QmlDialogHost {
public:
    using QmlDialogHost::QmlDialogHost;

    void showToast(ToastKind kind, const QString& text,
                   std::chrono::milliseconds duration) override;

    QStringList failed;
    QStringList succeeded;
    QStringList plain;
    QList<std::chrono::milliseconds> durations;
};
