/*
 * Holds the one picker behind the free pick functions, making the desktop picker on first use
 * unless another was installed before.
 */
#include "utils/image_picker/image_picker.h"

#include "utils/image_picker/desktop_image_picker.h"

namespace {

std::unique_ptr<ImagePicker>& installed() {
    static std::unique_ptr<ImagePicker> picker;
    return picker;
}

}  // namespace

ImagePicker& ImagePicker::current() {
    // Also true after setCurrent with a null pointer, which thus brings back a new desktop picker.
    if (!installed()) {
        installed() = std::make_unique<DesktopImagePicker>();
    }
    return *installed();
}

void ImagePicker::setCurrent(std::unique_ptr<ImagePicker> picker) {
    // Destroys the previous picker, so references from current() to it end here; replace it only
    // while no pick is running on it.
    installed() = std::move(picker);
}

QCoro::Task<std::optional<QString>> pickImageFromCamera() {
    co_return co_await ImagePicker::current().pickFromCamera();
}

QCoro::Task<std::optional<QString>> pickImageFromGallery() {
    co_return co_await ImagePicker::current().pickFromGallery();
}

QCoro::Task<std::optional<QStringList>> pickMultiImageFromGallery() {
    co_return co_await ImagePicker::current().pickManyFromGallery();
}
