/*
 * Gives each manager it creates its own cache object, all of them on the same "images" folder and
 * with the same size limit.
 */
#include "components/image_cache_factory.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

QNetworkAccessManager* ImageCacheFactory::create(QObject* parent) {
    auto* manager = new QNetworkAccessManager(parent);
    auto* cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                 .filePath(QStringLiteral("images")));
    cache->setMaximumCacheSize(kMaxDiskBytes);
    // setCache takes ownership, so the cache goes with its manager.
    manager->setCache(cache);
    return manager;
}
