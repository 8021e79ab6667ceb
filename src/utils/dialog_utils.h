#pragma once

#include <QString>
#include <chrono>

#include "utils/dialog_host.h"

// The one entry point through which C++ code shows dialogs and toasts.
class DialogUtils {
public:
    DialogUtils() = delete;

    static constexpr std::chrono::milliseconds kToastDuration{4000};

    // Installs the host that carries the requests out (nullptr: none; requests are
    // then logged and dropped).
    static void setHost(DialogHost* host);
    static DialogHost* host();

    static void showSuccessToast(const QString& text,
                                 std::chrono::milliseconds duration = kToastDuration);
    static void showFailedToast(const QString& text,
                                std::chrono::milliseconds duration = kToastDuration);
    static void showToast(const QString& text,
                          std::chrono::milliseconds duration = kToastDuration);
};
