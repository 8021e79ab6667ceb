#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The platform's image picker: camera and gallery. Each pick yields the picked files'
// paths, or none when the user cancelled or the platform could not pick (no camera).
class ImagePicker {
public:
    virtual ~ImagePicker() = default;

    // Camera pictures of at most 4096 x 4096 pixels, rear camera preferred.
    virtual QCoro::Task<std::optional<QString>> pickFromCamera() = 0;
    // Gallery pictures of at most 10000 x 10000 pixels.
    virtual QCoro::Task<std::optional<QString>> pickFromGallery() = 0;
    virtual QCoro::Task<std::optional<QStringList>> pickManyFromGallery() = 0;

    // The picker in use: the desktop's file-open dialog unless replaced.
    static ImagePicker& current();
    // Replaces the picker (nullptr: the desktop's again). Tests install a fake.
    static void setCurrent(std::unique_ptr<ImagePicker> picker);
};

inline constexpr int kCameraMaxSide = 4096;
inline constexpr int kGalleryMaxSide = 10000;

// The image utilities every picture editor uses.
QCoro::Task<std::optional<QString>> pickImageFromCamera();
QCoro::Task<std::optional<QString>> pickImageFromGallery();
QCoro::Task<std::optional<QStringList>> pickMultiImageFromGallery();
