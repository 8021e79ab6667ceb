#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <optional>

class UploadImageRepo;

// The image addresses an editor shows (an avatar, a service picture, the shop's
// photos). It keeps its own list: seeding copies the given list in, and a successful
// upload replaces the list whole, so the seeding caller's list never changes under it.
class UploadImageNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList photos READ photos NOTIFY photosChanged)
    Q_PROPERTY(QString firstPhoto READ firstPhoto NOTIFY photosChanged)
public:
    // repo: where pictures go (nullptr: UploadImageRepo::instance()).
    explicit UploadImageNotifier(QObject* parent = nullptr, UploadImageRepo* repo = nullptr);

    const QStringList& photos() const { return m_photos; }
    // The first address, or an empty text when there is none.
    QString firstPhoto() const { return m_photos.isEmpty() ? QString() : m_photos.constFirst(); }

    // Takes the given list (none: an empty one) and notifies.
    void initData(const std::optional<QStringList>& photos);
    Q_INVOKABLE void initData(const QVariant& photos);

    // No file (the "Delete" choice): empties the list, notifies, true. Otherwise shrinks
    // the file below 1 MiB, uploads it and makes its address the only entry: true;
    // false when anything failed (logged as "image upload failed"), the list unchanged.
    // haveLoading shows the dot overlay meanwhile; showDialog asks for the success notice.
    QCoro::Task<bool> pickImage(std::optional<QString> file, bool haveLoading = true,
                                bool showDialog = true);
    // The same for QML: an empty path means no file; the outcome arrives as picked().
    Q_INVOKABLE void pick(const QString& path, bool haveLoading = true, bool showDialog = true);

Q_SIGNALS:
    void photosChanged();
    void picked(bool ok);

private:
    UploadImageRepo& repo() const;

    UploadImageRepo* m_repo;
    QStringList m_photos;
};
