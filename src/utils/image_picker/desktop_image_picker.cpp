/*
 * Picks images by awaiting a QML dialog shown through DialogUtils and turning its result into
 * local paths. The two gallery picks share one file dialog and differ in its "multiple" property,
 * while the camera view's result is read directly as a path. An empty result becomes nullopt, so
 * callers never get an empty path or list.
 */
#include "utils/image_picker/desktop_image_picker.h"

#include <QUrl>
#include <QVariant>

#include "utils/dialog_utils.h"

namespace {

const QUrl kFileDialog(QStringLiteral("qrc:/qt/qml/Plumeo/utils/image_picker/ImageFileDialog.qml"));
const QUrl kCameraView(
    QStringLiteral("qrc:/qt/qml/Plumeo/utils/image_picker/CameraCaptureView.qml"));

QVariantMap dialogProperties(bool multiple) {
    return {{QStringLiteral("multiple"), multiple}};
}

}  // namespace

QStringList DesktopImagePicker::localPaths(const QVariant& dialogResult) {
    QStringList paths;
    // An invalid result converts to an empty list, so a dialog that closes without a value gives
    // no paths.
    for (const QVariant& entry : dialogResult.toList()) {
        const QUrl url = entry.toUrl();
        // Addresses that are not local files are skipped, so the list can be shorter than the
        // dialog's; the order stays.
        const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
        if (!path.isEmpty()) {
            paths.append(path);
        }
    }
    return paths;
}

QCoro::Task<std::optional<QString>> DesktopImagePicker::pickFromCamera() {
    const QVariant result = co_await DialogUtils::showMyDiaLog(kCameraView);
    // An invalid result reads as an empty string and so counts as nothing taken.
    const QString path = result.toString();
    if (path.isEmpty()) {
        co_return std::nullopt;
    }
    co_return path;
}

QCoro::Task<std::optional<QString>> DesktopImagePicker::pickFromGallery() {
    const QVariant result =
        co_await DialogUtils::showMyDiaLog(kFileDialog, dialogProperties(false));
    const QStringList paths = localPaths(result);
    if (paths.isEmpty()) {
        co_return std::nullopt;
    }
    // The check above guarantees a first element, which constFirst requires.
    co_return paths.constFirst();
}

QCoro::Task<std::optional<QStringList>> DesktopImagePicker::pickManyFromGallery() {
    const QVariant result = co_await DialogUtils::showMyDiaLog(kFileDialog, dialogProperties(true));
    const QStringList paths = localPaths(result);
    if (paths.isEmpty()) {
        co_return std::nullopt;
    }
    co_return paths;
}
