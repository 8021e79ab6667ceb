#pragma once

#include "core/base/error_dialog_presenter.h"

// Shows a failed call's message in the application's OK dialog.
class DialogErrorPresenter final : public ErrorDialogPresenter {
public:
    void showOkDialog(const QString& message) override;
};
