#pragma once

#include <functional>

#include "utils/image_picker/image_picker.h"

// A picker for tests: answers each pick with the prepared answer and counts the picks.
class FakeImagePicker : public ImagePicker {
public:
    std::optional<QString> cameraAnswer;
    std::optional<QString> galleryAnswer;
    std::optional<QStringList> multiAnswer;
    // Runs while a multi pick is open (to look at the loading overlay meanwhile).
    std::function<void()> duringMultiPick;
    int cameraPicks = 0;
    int galleryPicks = 0;
    int multiPicks = 0;

    QCoro::Task<std::optional<QString>> pickFromCamera() override;
    QCoro::Task<std::optional<QString>> pickFromGallery() override;
    QCoro::Task<std::optional<QStringList>> pickManyFromGallery() override;
};
