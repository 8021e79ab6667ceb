/*
 * Holds an editor's image addresses and replaces them with a single one once a picked file has
 * been shrunk and uploaded. pickImage does this and turns exceptions into false; pick starts it
 * for QML through pickForQml, which emits the outcome. The notifier can be destroyed while an
 * upload is suspended, so after a wait its members are touched only behind a QPointer check.
 */
#include "utils/image_picker/upload_image_notifier.h"

#include <QPointer>

#include "core/logging/app_logger.h"
#include "core/upload/upload_image_repo.h"
#include "utils/animation_loading.h"
#include "utils/image_picker/resize_image.h"

namespace {

void logUploadFailure() {
    logError(QStringLiteral("image upload failed"),
             LogErrorArgs{currentLoggedError(), QString(), {}});
}

// Runs the QML pick and reports its outcome while the notifier still exists.
QCoro::Task<> pickForQml(QPointer<UploadImageNotifier> self, std::optional<QString> file,
                         bool haveLoading, bool showDialog) {
    // No check is needed yet: the coroutine starts inside pick(), while the notifier still exists.
    QCoro::Task<bool> running = self->pickImage(std::move(file), haveLoading, showDialog);
    const bool ok = co_await std::move(running);
    if (self) {
        Q_EMIT self->picked(ok);
    }
}

}  // namespace

UploadImageNotifier::UploadImageNotifier(QObject* parent, UploadImageRepo* repo)
    : QObject(parent), m_repo(repo) {}

UploadImageRepo& UploadImageNotifier::repo() const {
    // The shared repo is looked up at each use, so constructing a notifier does not touch it.
    return m_repo ? *m_repo : UploadImageRepo::instance();
}

void UploadImageNotifier::initData(const std::optional<QStringList>& photos) {
    m_photos = photos.value_or(QStringList());
    Q_EMIT photosChanged();
}

void UploadImageNotifier::initData(const QVariant& photos) {
    // QML's undefined arrives as an invalid variant and its null as a null one; both mean an empty
    // list.
    if (!photos.isValid() || photos.isNull()) {
        initData(std::optional<QStringList>());
        return;
    }
    initData(std::optional<QStringList>(photos.toStringList()));
}

QCoro::Task<bool> UploadImageNotifier::pickImage(std::optional<QString> file, bool haveLoading,
                                                 bool showDialog) {
    if (!file) {
        initData(std::optional<QStringList>());
        co_return true;
    }
    QPointer<UploadImageNotifier> self(this);
    bool ok = false;
    // Shrinking is inside the try as well, because resizeImageBelowSize throws for a picture it
    // cannot handle.
    try {
        if (haveLoading) {
            AnimationLoading::showDotLoading();
        }
        // The working copy, if any, lives until the upload has ended.
        const ResizedImage resized = resizeImageBelowSize(*file);
        QCoro::Task<std::optional<QString>> upload = repo().uploadImage(resized.path, showDialog);
        const std::optional<QString> address = co_await std::move(upload);
        // A missing or empty address leaves ok false and the list as it was; so does a notifier
        // destroyed during the upload.
        if (address && !address->isEmpty() && self) {
            QStringList next;
            next.append(*address);
            m_photos = next;
            Q_EMIT photosChanged();
            ok = true;
        }
    } catch (...) {
        logUploadFailure();
        ok = false;
    }
    // Success and caught failures both arrive here, so the overlay does not stay up. It uses only
    // the coroutine's own parameter, which outlives the notifier.
    if (haveLoading) {
        AnimationLoading::dismiss();
    }
    co_return ok;
}

void UploadImageNotifier::pick(const QString& path, bool haveLoading, bool showDialog) {
    std::optional<QString> file;
    if (!path.isEmpty()) {
        file = path;
    }
    pickForQml(QPointer<UploadImageNotifier>(this), std::move(file), haveLoading, showDialog);
}
