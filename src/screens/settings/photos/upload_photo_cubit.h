#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>

#include "core/base/cubit_mixin.h"

class BusinessDetailCubit;

// What an album or upload page shows: the picked files not yet uploaded, the shop's
// photo addresses in display order, and whether that order differs from the first seen.
struct UploadPhotoState {
    QStringList localPhotos;
    QStringList photos;
    bool orderChanged = false;
};

// The state of one photo page over the details holder that owns the photo operations.
// The album (photos) reorders and deletes; the upload page (localPhotos) collects files
// and uploads them, after which a fresh album takes its place.
class UploadPhotoCubit : public CubitMixin<UploadPhotoState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(QStringList localPhotos READ localPhotos NOTIFY stateChanged)
    Q_PROPERTY(QStringList photos READ photos NOTIFY stateChanged)
    Q_PROPERTY(bool orderChanged READ orderChanged NOTIFY stateChanged)
    // The details holder's upload or order save is running.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
public:
    enum class Page { Album, Upload };
    // The album starts from the given addresses, the upload page from the given files;
    // fromAlbum: an upload page opened from the album page.
    UploadPhotoCubit(BusinessDetailCubit* details, Page page, const QStringList& items,
                     bool fromAlbum = false, QObject* parent = nullptr);

    QStringList localPhotos() const { return state().localPhotos; }
    QStringList photos() const { return state().photos; }
    bool orderChanged() const { return state().orderChanged; }
    bool isLoading() const;

    Q_INVOKABLE void onAddImages(const QStringList& files);
    // Moves the photo at `from` to `to`.
    Q_INVOKABLE void onReorder(int from, int to);
    // Asks "Are your sure?" first, then removes the file (upload page) or the address
    // (album; deleted on the server too, and put back at its place if that fails).
    Q_INVOKABLE void onRemove(const QString& item, bool isLocal);
    void removeNow(const QString& item, bool isLocal);
    // The shop's list changed: adopt it as saved.
    void onUploadPhotosSuccess(const QStringList& photos);

    // The page's controls (the guarded ones refuse a read-only session).
    Q_INVOKABLE void addFromAlbum();
    Q_INVOKABLE void addToUpload();
    Q_INVOKABLE void removeGuarded(const QString& item, bool isLocal);
    Q_INVOKABLE void upload();
    Q_INVOKABLE void saveOrder();
    Q_INVOKABLE void onBack();

Q_SIGNALS:
    void loadingChanged();

private:
    void onDetailsChanged();
    QCoro::Task<> addFromAlbumTask();
    QCoro::Task<> addToUploadTask();
    QCoro::Task<> deleteTask(QString address, qsizetype at);

    QPointer<BusinessDetailCubit> m_details;
    Page m_page;
    bool m_fromAlbum;
    QStringList m_firstSeen;
    QStringList m_lastDetailsPhotos;
    bool m_lastLoading = false;
};
