#pragma once

#include <QString>
#include <chrono>

class DialogRequest;

enum class ToastKind { Success, Failed, Plain };

// What shows dialogs and toasts on screen. The QML root implements it; tests replace it
// with a recording fake.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual void showToast(ToastKind kind, const QString& text,
                           std::chrono::milliseconds duration) = 0;
    // Shows the request's view until the request is closed. The request outlives the
    // view: the host drops the view when the request reports that it has finished.
    virtual void openDialog(DialogRequest& request) = 0;
    // The layout class of the window: tablet (true) or phone.
    virtual bool isTablet() const = 0;
};
