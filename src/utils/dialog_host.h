#pragma once

#include <QString>
#include <chrono>

enum class ToastKind { Success, Failed, Plain };

// What shows dialogs and toasts on screen. The QML root implements it; tests replace it
// with a recording fake.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual void showToast(ToastKind kind, const QString& text,
                           std::chrono::milliseconds duration) = 0;
};
