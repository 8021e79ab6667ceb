#include "utils/dialog_error_presenter.h"

#include "utils/dialog_utils.h"

void DialogErrorPresenter::showOkDialog(const QString& message) {
    // Not waited for: the failed call goes on while the dialog shows.
    DialogUtils::showOkDialog(message);
}
