#pragma once

#include <QQmlNetworkAccessManagerFactory>

// The network behind QML images: every engine's access manager keeps what it fetched in
// a disk cache under the user's cache folder; the engine's pixmap cache is the memory
// cache in front of it.
class ImageCacheFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override;

    static constexpr qint64 kMaxDiskBytes = 100 * 1024 * 1024;
};
