/*
 * Keeps one process-wide presenter pointer, which is null until install() sets it.
 */
#include "core/base/error_dialog_presenter.h"

namespace {

// Returned by reference, so install() writes the same slot that current() reads.
ErrorDialogPresenter*& installed() {
    static ErrorDialogPresenter* presenter = nullptr;
    return presenter;
}

}  // namespace

void ErrorDialogPresenter::install(ErrorDialogPresenter* presenter) {
    installed() = presenter;
}

ErrorDialogPresenter* ErrorDialogPresenter::current() {
    return installed();
}
