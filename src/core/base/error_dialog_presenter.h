#pragma once

#include <QString>

// Shows the OK dialog with a failed call's message. The application installs the one
// that draws the real dialog on the navigator's overlay; tests install a recording fake.
// Without one installed no dialog is shown.
class ErrorDialogPresenter {
public:
    virtual ~ErrorDialogPresenter() = default;
    // The OK dialog with its default title and button, showing the message.
    virtual void showOkDialog(const QString& message) = 0;

    // Installs the process-wide presenter (not owned; nullptr: none).
    static void install(ErrorDialogPresenter* presenter);
    static ErrorDialogPresenter* current();
};
