/*
 * Shows the photo-source popover, waits for the user's choice and turns it into a list of files
 * for one callback. pickPhotoPopoverView does the work as a coroutine: it sizes the popover,
 * awaits its text result and runs the matching pick. PhotoPicker offers the same to QML by passing
 * a callback that emits picked, and openGuarded puts the read-only check in front of open.
 */
#include "utils/image_picker/pick_photo_popover.h"

#include <QPointer>
#include <QQuickItem>

#include "constants/data_constants.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"
#include "utils/image_picker/image_picker.h"

namespace {

const QUrl kPopover(QStringLiteral("qrc:/qt/qml/Plumeo/utils/image_picker/PickPhotoPopover.qml"));

PopoverOptions popoverOptions(PopoverDirection direction) {
    PopoverOptions options;
    options.direction = direction;
    // Black at 5 percent: 255 * 0.05 is 12.75, rounded to an alpha of 13.
    options.barrierColor = QColor(0, 0, 0, qRound(255 * 0.05));
    return options;
}

QVariantMap popoverProperties(bool showDelete) {
    return {{QStringLiteral("showDelete"), showDelete}};
}

// Wraps a single pick so that single and multiple picks share one callback type.
QStringList oneFile(const QString& path) {
    return QStringList{path};
}

}  // namespace

PickPhotoPopoverLayout pickPhotoPopoverLayout(bool isEmpty, bool isMulti) {
    PickPhotoPopoverLayout layout;
    // Picking several pictures rules out "Delete" even when images exist: isEmpty false with
    // isMulti true still gives a height of 100.
    layout.showDelete = !isEmpty && !isMulti;
    layout.height = layout.showDelete ? 135 : 100;
    return layout;
}

QCoro::Task<> pickPhotoPopoverView(QQuickItem* anchor, bool isEmpty,
                                   std::function<void(const QStringList&)> onPicked,
                                   PopoverDirection direction, bool isMulti) {
    const PickPhotoPopoverLayout layout = pickPhotoPopoverLayout(isEmpty, isMulti);
    // The popover closes itself before its row's step runs.
    QCoro::Task<QVariant> shown = DialogUtils::showPopoverView(
        anchor, kPopover, layout.height, layout.width, popoverOptions(direction),
        popoverProperties(layout.showDelete));
    // A result without text becomes an empty string, which matches no branch below, so nothing is
    // called.
    const QString choice = (co_await std::move(shown)).toString();
    // Without a callback the popover is still shown, but no picker opens.
    if (!onPicked) {
        co_return;
    }
    if (choice == QLatin1String("gallery") && isMulti) {
        AnimationLoading::showDotLoading();
        QCoro::Task<std::optional<QStringList>> picking = pickMultiImageFromGallery();
        const std::optional<QStringList> files = co_await std::move(picking);
        // The overlay goes before onPicked runs, so it does not cover what the callback may show.
        AnimationLoading::dismiss();
        if (files && !files->isEmpty()) {
            onPicked(*files);
        }
    } else if (choice == QLatin1String("gallery")) {
        QCoro::Task<std::optional<QString>> picking = pickImageFromGallery();
        const std::optional<QString> file = co_await std::move(picking);
        if (file && !file->isEmpty()) {
            onPicked(oneFile(*file));
        }
    } else if (choice == QLatin1String("camera")) {
        QCoro::Task<std::optional<QString>> picking = pickImageFromCamera();
        const std::optional<QString> file = co_await std::move(picking);
        if (file && !file->isEmpty()) {
            onPicked(oneFile(*file));
        }
    } else if (choice == QLatin1String("delete") && layout.showDelete) {
        // The layout is tested again, so this result counts only if the row was offered.
        onPicked(QStringList());
    }
}

void PhotoPicker::open(QQuickItem* anchor, bool isEmpty, Direction direction, bool isMulti) {
    // The popover can outlive this object; the QPointer then turns null and the files are dropped.
    QPointer<PhotoPicker> self(this);
    auto deliver = [self](const QStringList& files) {
        if (self) {
            Q_EMIT self->picked(files);
        }
    };
    // A QCoro task starts at once and runs on after its Task object is gone, so open() need not
    // wait. The cast relies on both enums listing Top, Bottom, Left, Right in the same order.
    pickPhotoPopoverView(anchor, isEmpty, deliver, static_cast<PopoverDirection>(direction),
                         isMulti);
}

void PhotoPicker::openGuarded(QQuickItem* anchor, bool isEmpty, Direction direction, bool isMulti) {
    DataConstants::checkReadOnlyInvoke(
        [this, anchor, isEmpty, direction, isMulti] { open(anchor, isEmpty, direction, isMulti); });
}
