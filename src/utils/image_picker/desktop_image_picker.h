#pragma once

#include "utils/image_picker/image_picker.h"

// The desktop's picker: the system's file-open dialog for image files and the camera
// capture view (both shown through the dialog host). Without a camera, a camera pick
// reports nothing taken.
class DesktopImagePicker : public ImagePicker {
public:
    QCoro::Task<std::optional<QString>> pickFromCamera() override;
    QCoro::Task<std::optional<QString>> pickFromGallery() override;
    QCoro::Task<std::optional<QStringList>> pickManyFromGallery() override;

    // The local paths of the file addresses a file dialog closed with.
    static QStringList localPaths(const QVariant& dialogResult);
};
