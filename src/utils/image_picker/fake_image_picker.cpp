/*
 * Each pick counts itself and answers without suspending from the public fields, which keep their
 * answers for later picks.
 */
#include "utils/image_picker/fake_image_picker.h"

QCoro::Task<std::optional<QString>> FakeImagePicker::pickFromCamera() {
    ++cameraPicks;
    co_return cameraAnswer;
}

QCoro::Task<std::optional<QString>> FakeImagePicker::pickFromGallery() {
    ++galleryPicks;
    co_return galleryAnswer;
}

QCoro::Task<std::optional<QStringList>> FakeImagePicker::pickManyFromGallery() {
    ++multiPicks;
    if (duringMultiPick) {
        // Runs before multiAnswer is read, so the callback can still change the answer.
        duringMultiPick();
    }
    co_return multiAnswer;
}
