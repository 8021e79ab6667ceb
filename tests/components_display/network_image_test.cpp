#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "components/network_image_item.h"
#include "components/ui_kit_setup.h"
#include "components_display/wait_until.h"
#include "support/qml_finder.h"

namespace {

std::unique_ptr<QQmlApplicationEngine> loadImage(const QUrl& url) {
    auto engine = std::make_unique<QQmlApplicationEngine>();
    installUiKit(*engine);
    engine->setInitialProperties({{QStringLiteral("address"), url.toString()}});
    engine->loadData(R"(
        import QtQuick
        import Plumeo
        Window {
            property string address
            width: 200; height: 200; visible: true
            AppAvatar { objectName: "avatar"; size: 48; avatar: address }
        })");
    return engine;
}

NetworkImageItem* picture(QQmlApplicationEngine& engine) {
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    return qobject_cast<NetworkImageItem*>(
        findItem(window, QStringLiteral("appInternetImagePicture")));
}

TEST(NetworkImage, LoadsOnceAndThenComesFromTheMemoryCache) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("avatar.png"));
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    const QUrl url = QUrl::fromLocalFile(path);

    {
        auto engine = loadImage(url);
        NetworkImageItem* item = picture(*engine);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(waitUntil([&] { return item->status() == NetworkImageItem::Status::Ready; }));
        EXPECT_TRUE(item->isVisible());
    }
    ASSERT_TRUE(NetworkImageItem::memoryCache().contains(url));

    // The file is gone: the picture still shows, from memory.
    ASSERT_TRUE(QFile::remove(path));
    auto engine = loadImage(url);
    NetworkImageItem* item = picture(*engine);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(waitUntil([&] { return item->status() == NetworkImageItem::Status::Ready; }));
}

TEST(NetworkImage, UnreadablePictureFails) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    auto engine = loadImage(QUrl::fromLocalFile(path));
    NetworkImageItem* item = picture(*engine);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(waitUntil([&] { return item->status() == NetworkImageItem::Status::Error; }));
    EXPECT_FALSE(item->isVisible());
}

}  // namespace
