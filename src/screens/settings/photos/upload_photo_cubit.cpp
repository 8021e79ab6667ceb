/*
 * Keeps the photo lists of one page, album or upload, and passes server work to the shared details
 * object. Changes come back through that object's state signal: a new photo list is adopted here,
 * and an upload page then navigates to a fresh album. Deleting removes the photo from the list at
 * once and puts it back if the server call fails. Pickers, dialogs and server calls finish later,
 * when the page may be closed, so their continuations check a guarded pointer first.
 */
#include "screens/settings/photos/upload_photo_cubit.h"

#include "constants/data_constants.h"
#include "routes/app_navigator.h"
#include "screens/settings/business_profile/business_detail_cubit.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"
#include "utils/image_picker/image_picker.h"

namespace {

// The map carries the details object as a plain QObject pointer, which doesn't keep it alive.
QVariantMap albumArgument(BusinessDetailCubit* details, const QStringList& photos) {
    return {{QStringLiteral("holder"), QVariant::fromValue(static_cast<QObject*>(details))},
            {QStringLiteral("photos"), photos}};
}

}  // namespace

UploadPhotoCubit::UploadPhotoCubit(BusinessDetailCubit* details, Page page,
                                   const QStringList& items, bool fromAlbum, QObject* parent)
    : CubitMixin<UploadPhotoState>(UploadPhotoState{}, parent),
      m_details(details),
      m_page(page),
      m_fromAlbum(fromAlbum) {
    UploadPhotoState first;
    (page == Page::Album ? first.photos : first.localPhotos) = items;
    emit(std::move(first));
    if (m_details) {
        // The current list and loading flag are noted before connecting, so that the first signal
        // is compared with what the page started from and isn't taken for a new list.
        m_lastDetailsPhotos = m_details->state().photos;
        m_lastLoading = m_details->state().isLoading;
        connect(m_details, &BusinessDetailCubit::stateChanged, this,
                &UploadPhotoCubit::onDetailsChanged);
    }
}

// Reads as not loading once the details object is gone.
bool UploadPhotoCubit::isLoading() const {
    return m_details && m_details->state().isLoading;
}

// The details object signals for other changes too, so the loading flag and the photo list are
// each compared with the value last seen.
void UploadPhotoCubit::onDetailsChanged() {
    if (isClosed() || !m_details) {
        return;
    }
    const bool loading = m_details->state().isLoading;
    if (loading != m_lastLoading) {
        m_lastLoading = loading;
        Q_EMIT loadingChanged();
    }
    const QStringList photos = m_details->state().photos;
    // Without this stop, a signal that only changes the loading flag would discard an unsaved
    // order or the picked files.
    if (photos == m_lastDetailsPhotos) {
        return;
    }
    m_lastDetailsPhotos = photos;
    onUploadPhotosSuccess(photos);
    if (m_page != Page::Upload) {
        return;
    }
    // One album afterwards: this page (and the album it came from) give way to a fresh one.
    // Closing this page may delete this holder, so only locals are used from here on.
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        return;
    }
    const QVariantMap album = albumArgument(m_details, photos);
    // Opened from an album, the stack ends in album, upload: the pop uncovers the old album and
    // the push replaces it. Otherwise the push replaces the upload page itself. Either way no
    // outdated album stays below.
    if (m_fromAlbum) {
        navigator->pop();
    }
    navigator->pushReplacementNamed(QStringLiteral("/photoAlbum"), album);
}

void UploadPhotoCubit::onAddImages(const QStringList& files) {
    UploadPhotoState next = state();
    next.localPhotos += files;
    emit(std::move(next));
}

void UploadPhotoCubit::onReorder(int from, int to) {
    QStringList photos = state().photos;
    if (from < 0 || from >= photos.size() || to < 0 || to >= photos.size() || from == to) {
        return;
    }
    // The order to compare with is noted just before the first move and kept for later ones; an
    // empty list means no move has been made yet.
    if (m_firstSeen.isEmpty()) {
        m_firstSeen = photos;
    }
    photos.move(from, to);
    UploadPhotoState next;
    // From a, b, c, moving 0 to 2 gives b, c, a and sets the flag; moving 2 to 0 restores a, b, c
    // and clears it again.
    next.orderChanged = photos != m_firstSeen;
    next.photos = std::move(photos);
    emit(std::move(next));
}

void UploadPhotoCubit::onRemove(const QString& item, bool isLocal) {
    QPointer<UploadPhotoCubit> self(this);
    OkDialogOptions options;
    options.isCancel = true;
    options.title = QStringLiteral("Are your sure?");
    options.titleOK = QStringLiteral("Ok");
    options.titleCancel = QStringLiteral("Cancel");
    // Runs when the user answers, so it holds its own copy of the item and does nothing if the
    // page has closed.
    options.okAction = [self, item, isLocal] {
        if (self) {
            self->removeNow(item, isLocal);
        }
    };
    DialogUtils::showOkDialog(QStringLiteral("You want to delete the images"), options);
}

// A local file needs no server call, and if it was picked twice only the first entry goes. For a
// shop photo the position is noted before the removal, so that a failed deletion can restore it.
void UploadPhotoCubit::removeNow(const QString& item, bool isLocal) {
    UploadPhotoState next = state();
    if (isLocal) {
        if (next.localPhotos.removeOne(item)) {
            emit(std::move(next));
        }
        return;
    }
    const qsizetype at = next.photos.indexOf(item);
    if (at < 0) {
        return;
    }
    next.photos.removeAt(at);
    emit(std::move(next));
    deleteTask(item, at);
}

// The address is taken by value because nobody awaits this task: removeNow() returns, and its
// arguments may be gone, while the deletion still runs.
QCoro::Task<> UploadPhotoCubit::deleteTask(QString address, qsizetype at) {
    QPointer<UploadPhotoCubit> self(this);
    QPointer<BusinessDetailCubit> details = m_details;
    if (!details) {
        co_return;
    }
    auto removing = details->onRemoveNetworkImage(address);
    const bool deleted = co_await std::move(removing);
    // The address can be back already if a new list was adopted during the wait; inserting it
    // again would show it twice.
    if (deleted || !self || self->state().photos.contains(address)) {
        co_return;
    }
    // The server still holds it: back at its place.
    UploadPhotoState next = self->state();
    // The list may have become shorter meanwhile: with position 4 and two photos left, the address
    // goes to the end, at 2.
    next.photos.insert(std::min(at, next.photos.size()), address);
    self->emit(std::move(next));
}

// Starts from an empty state, which also drops the picked files and the changed-order flag.
// Clearing the first-seen order makes the next move compare with this list.
void UploadPhotoCubit::onUploadPhotosSuccess(const QStringList& photos) {
    m_firstSeen.clear();
    UploadPhotoState next;
    next.photos = photos;
    emit(std::move(next));
}

void UploadPhotoCubit::addFromAlbum() {
    DataConstants::checkReadOnlyInvoke([this] { addFromAlbumTask(); });
}

QCoro::Task<> UploadPhotoCubit::addFromAlbumTask() {
    QPointer<UploadPhotoCubit> self(this);
    AnimationLoading::showDotLoading();
    auto picking = pickMultiImageFromGallery();
    const std::optional<QStringList> files = co_await std::move(picking);
    // Comes before the checks so that the loading display also ends when the page has closed or
    // nothing was picked.
    AnimationLoading::dismiss();
    if (!self || !files || files->isEmpty() || !self->m_details) {
        co_return;
    }
    // The "fromAlbum" flag makes the new page pop itself after the upload, so that this album is
    // the one replaced.
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(
            QStringLiteral("/uploadPhotos"),
            QVariantMap{{QStringLiteral("holder"),
                         QVariant::fromValue(static_cast<QObject*>(self->m_details.data()))},
                        {QStringLiteral("files"), *files},
                        {QStringLiteral("fromAlbum"), true}});
    }
}

void UploadPhotoCubit::addToUpload() {
    addToUploadTask();
}

QCoro::Task<> UploadPhotoCubit::addToUploadTask() {
    QPointer<UploadPhotoCubit> self(this);
    auto picking = pickMultiImageFromGallery();
    const std::optional<QStringList> files = co_await std::move(picking);
    if (self && files && !files->isEmpty()) {
        self->onAddImages(*files);
    }
}

void UploadPhotoCubit::removeGuarded(const QString& item, bool isLocal) {
    DataConstants::checkReadOnlyInvoke([this, item, isLocal] { onRemove(item, isLocal); });
}

// Does nothing while the details object is busy, so a second tap starts no second upload. The
// picked files stay listed until a changed photo list arrives, so they are still there if the
// upload brings none.
void UploadPhotoCubit::upload() {
    if (m_details && !state().localPhotos.isEmpty() && !isLoading()) {
        m_details->onPickedPhotos(state().localPhotos);
    }
}

void UploadPhotoCubit::saveOrder() {
    DataConstants::checkReadOnlyInvoke([this] {
        // Skipped when the order matches the first-seen one or an upload or order save is still
        // running.
        if (m_details && state().orderChanged && !isLoading()) {
            m_details->onChangePosition(state().photos);
        }
    });
}

void UploadPhotoCubit::onBack() {
    // Captures nothing, so the dialog can call it even after this object is gone.
    const auto close = [] {
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
    };
    // Only an upload page with picked files asks first; an album closes at once.
    if (m_page == Page::Album || state().localPhotos.isEmpty()) {
        close();
        return;
    }
    OkDialogOptions options;
    options.isCancel = true;
    options.title = QStringLiteral("Confirm");
    options.titleOK = QStringLiteral("Ok");
    options.titleCancel = QStringLiteral("Cancel");
    options.okAction = close;
    DialogUtils::showOkDialog(
        QStringLiteral("Any changes will be removed. Do you want to remove them?"), options);
}
