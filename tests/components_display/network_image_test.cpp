/*
 * Shows picture files through an avatar and follows the status of the NetworkImageItem inside it.
 * One test proves that a second load needs no file, the other that undecodable bytes end in Error
 * and hide the item.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "components/network_image_item.h"
#include "support/window_fixture.h"

namespace {

// A window with an avatar showing the picture at an address.
class NetworkImage : public ::testing::Test, public WindowFixture {
protected:
    // The address goes in as a property value, not pasted into the QML, so a path needs no
    // escaping. A failed assertion here leaves only this helper, so the tests check picture()
    // themselves.
    void loadImage(const QUrl& url) {
        ASSERT_TRUE(loadItems(R"(
            property string address
            AppAvatar { objectName: "avatar"; size: 48; avatar: address })",
                              QSize(200, 200), {{QStringLiteral("address"), url.toString()}}));
    }
    // Null when no item has that name or it is of another type.
    NetworkImageItem* picture() const {
        return qobject_cast<NetworkImageItem*>(item(QStringLiteral("appInternetImagePicture")));
    }
};

TEST_F(NetworkImage, LoadsOnceAndThenComesFromTheMemoryCache) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("avatar.png"));
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    const QUrl url = QUrl::fromLocalFile(path);

    {
        // The block ends the life of the item pointer along with its window, so the second load
        // starts with a new item.
        loadImage(url);
        NetworkImageItem* item = picture();
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(waitUntil([&] { return item->status() == NetworkImageItem::Status::Ready; }));
        EXPECT_TRUE(item->isVisible());
        closeWindow();
    }
    // Checked after the window is closed: the cache entry must outlast the item that loaded it.
    ASSERT_TRUE(NetworkImageItem::memoryCache().contains(url));

    // The file is gone: the picture still shows, from memory.
    ASSERT_TRUE(QFile::remove(path));
    loadImage(url);
    NetworkImageItem* item = picture();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(waitUntil([&] { return item->status() == NetworkImageItem::Status::Ready; }));
}

TEST_F(NetworkImage, UnreadablePictureFails) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and can be opened, so the failure comes from decoding, not from a missing
    // file.
    file.write("not a picture");
    file.close();
    loadImage(QUrl::fromLocalFile(path));
    NetworkImageItem* item = picture();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(waitUntil([&] { return item->status() == NetworkImageItem::Status::Error; }));
    EXPECT_FALSE(item->isVisible());
}

}  // namespace
