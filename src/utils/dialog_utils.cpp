#include "utils/dialog_utils.h"

#include "screens/services/logging/app_logger.h"

namespace {

DialogHost*& currentHost() {
    static DialogHost* host = nullptr;
    return host;
}

void toast(ToastKind kind, const QString& text, std::chrono::milliseconds duration) {
    if (DialogHost* host = currentHost()) {
        host->showToast(kind, text, duration);
        return;
    }
    logWarn(QStringLiteral("toast without a dialog host"), {{QStringLiteral("toast.text"), text}});
}

}  // namespace

void DialogUtils::setHost(DialogHost* host) { currentHost() = host; }

DialogHost* DialogUtils::host() { return currentHost(); }

void DialogUtils::showSuccessToast(const QString& text, std::chrono::milliseconds duration) {
    toast(ToastKind::Success, text, duration);
}

void DialogUtils::showFailedToast(const QString& text, std::chrono::milliseconds duration) {
    toast(ToastKind::Failed, text, duration);
}

void DialogUtils::showToast(const QString& text, std::chrono::milliseconds duration) {
    toast(ToastKind::Plain, text, duration);
}
