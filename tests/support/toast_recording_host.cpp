/*
 * Stores each toast's text by kind and its duration in call order, then lets the base class show
 * it.
 */
#include "support/toast_recording_host.h"

void ToastRecordingHost::showToast(ToastKind kind, const QString& text,
                                   std::chrono::milliseconds duration) {
    (kind == ToastKind::Failed    ? failed
     : kind == ToastKind::Success ? succeeded
                                  : plain)
        .append(text);
    durations.append(duration);
    QmlDialogHost::showToast(kind, text, duration);
}
