/*
 * Walks the running app through the photo pages: from business details to the upload page, on to
 * the album, and from there through a second upload back to a single album. The gallery is
 * replaced by a fake picker with prepared answers, while uploads go to the local test server. The
 * navigator's depth is compared with the depth at the details page, which shows whether a page was
 * replaced or stacked on top. The steps build on each other, as the photo list grows from one to
 * three to four.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStyleHints>
#include <QTemporaryDir>

#include "constants/data_constants.h"
#include "core/api/review/review_api_client.h"
#include "core/network/dio_client.h"
#include "core/upload/upload_image_repo.h"
#include "routes/route_page.h"
#include "screens/settings/business_profile/business_detail_cubit.h"
#include "screens/settings/photos/upload_photo_cubit.h"
#include "support/qml_finder.h"
#include "support/shop_app.h"
#include "support/wait_until.h"
#include "utils/image_picker/fake_image_picker.h"

namespace {

// The running application: business details, then the upload and album pages.
class PhotoPagesTest : public ShopApp {
protected:
    void SetUp() override {
        ShopApp::SetUp();
        ASSERT_TRUE(m_files.isValid());
        // A reference into the server's store, so the insert below changes what the server holds.
        // The metadata is a copy and has to be put back after the change.
        QJsonObject& shop = m_server->store().shop();
        QJsonObject metadata = shop.value("metadata").toObject();
        metadata.insert("photos", QJsonArray{"https://img.test/a.png"});
        shop.insert("metadata", metadata);
        auto fake = std::make_unique<FakeImagePicker>();
        // The raw pointer is kept before ownership moves to ImagePicker, so the test can still set
        // answers. It is valid only until the picker is replaced in TearDown.
        m_picker = fake.get();
        ImagePicker::setCurrent(std::move(fake));
        m_repo = std::make_unique<UploadImageRepo>(
            std::make_unique<ReviewApiClient>(DioClient::setup(), m_server->baseUrl()));
    }
    void TearDown() override {
        ImagePicker::setCurrent(nullptr);
        ShopApp::TearDown();
    }
    QString picture(const QString& name) {
        const QString path = m_files.filePath(name);
        QImage image(24, 24, QImage::Format_RGB32);
        // Names beginning with "o" get another colour, so one.png can be told from two.png and
        // three.png in the screenshots.
        image.fill(name.startsWith('o') ? Qt::darkCyan : Qt::darkMagenta);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // The visible item of that name on the page of that name.
    bool tapOn(const QString& page, const QString& name) {
        // Stays null if nothing visible turns up before the wait ends.
        QQuickItem* target = nullptr;
        waitUntil([&] {
            for (QQuickItem* p : findItems(&window(), page)) {
                // Pages of the same name can lie beneath the current one, such as the old album
                // under the upload page, so hidden pages are passed over.
                if (!p->isVisible()) {
                    continue;
                }
                for (QQuickItem* i : findItems(p, name)) {
                    if (i->isVisible() && i->width() > 0) {
                        target = i;
                        return true;
                    }
                }
            }
            return false;
        });
        // Without this pause a tap soon after the previous one could count as a double click.
        spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return tapItem(target);
    }
    bool onRoute(const QString& name) {
        return waitUntil([&] { return navigator().currentRouteName() == name; });
    }
    void shotAs(const QString& name) {
        // Gives the page time to finish drawing before the window is grabbed.
        spinFor(150);
        window().grabWindow().save(QStringLiteral("screens/") + name + QStringLiteral(".png"));
    }

    // The pictures live here, and the directory is removed together with the fixture.
    QTemporaryDir m_files;
    FakeImagePicker* m_picker = nullptr;
    std::unique_ptr<UploadImageRepo> m_repo;
};

TEST_F(PhotoPagesTest, UploadFromDetailsThenFromTheAlbumLeavesOneAlbum) {
    // Saving an image does not create directories, so this one has to exist before the first shot.
    QDir().mkpath(QStringLiteral("screens"));
    start(QSize(390, 844));
    // The session's shop as the shop choice left it, with one photo.
    DataConstants::shopData = ShopModel::fromJson(m_server->store().shop());
    DataConstants::shopMetdata = DataConstants::shopData.metadata.value_or(ShopMetadataModel{});
    navigator().pushNamed(QStringLiteral("/businessDetails"));
    ASSERT_TRUE(onRoute("/businessDetails"));
    auto* details = qobject_cast<BusinessDetailCubit*>(navigator().currentPage()->holder());
    ASSERT_NE(details, nullptr);
    // Must be set before the upload starts, so that it goes to the test server.
    details->setUploadRepo(m_repo.get());
    // Depth with the details page on top; later checks count from here.
    const int base = navigator().depth();

    m_picker->multiAnswer = QStringList{picture("one.png"), picture("two.png")};
    ASSERT_TRUE(tapOn("BusinessDetailScreen", "uploadPhotosButton"));
    ASSERT_TRUE(tap("pickPhotoGallery"));
    ASSERT_TRUE(onRoute("/uploadPhotos"));
    ASSERT_NE(item("uploadSlot1"), nullptr);
    shotAs("upload_photos_phone");
    ASSERT_TRUE(tapOn("UploadPhotosPage", "photoUpload"));
    ASSERT_TRUE(onRoute("/photoAlbum"));
    EXPECT_EQ(navigator().depth(), base + 1);  // the album took the upload page's place
    auto* album = qobject_cast<UploadPhotoCubit*>(navigator().currentPage()->holder());
    // The shop's one photo plus two uploaded ones, with the old photo still first.
    ASSERT_EQ(album->photos().size(), 3);
    EXPECT_EQ(album->photos()[0], "https://img.test/a.png");
    shotAs("photo_album_phone");

    // A move enables "Upload", which saves the shown order.
    album->onReorder(0, 2);
    ASSERT_TRUE(tapOn("PhotoAlbumPage", "photoUpload"));
    // The flag falls once the new order is saved, so the store is read only after this.
    ASSERT_TRUE(waitUntil([&] { return !album->orderChanged(); }));
    const QJsonArray saved =
        m_server->store().shop().value("metadata").toObject().value("photos").toArray();
    ASSERT_EQ(saved.size(), 3);
    // Moving index 0 to index 2 turns a, one, two into one, two, a.
    EXPECT_EQ(saved[2], "https://img.test/a.png");

    // From the album: one more picture, then a fresh album in the old one's place.
    m_picker->multiAnswer = QStringList{picture("three.png")};
    ASSERT_TRUE(tapOn("PhotoAlbumPage", "photoAdd"));
    ASSERT_TRUE(onRoute("/uploadPhotos"));
    // For the moment the upload page lies on top of the old album, hence two above the details
    // page.
    EXPECT_EQ(navigator().depth(), base + 2);
    ASSERT_TRUE(tapOn("UploadPhotosPage", "photoUpload"));
    // The upload page and the album can have the same type of holder, so the cast alone does not
    // tell them apart. The route name and the count of four, three plus the new one, together
    // identify the fresh album.
    ASSERT_TRUE(waitUntil([&] {
        auto* top = qobject_cast<UploadPhotoCubit*>(navigator().currentPage()->holder());
        return navigator().currentRouteName() == "/photoAlbum" && top && top->photos().size() == 4;
    }));
    // Back to one page above the details: the old album has gone along with the upload page.
    EXPECT_EQ(navigator().depth(), base + 1);

    window().resize(1280, 800);
    shotAs("photo_album_tablet");
}

}  // namespace
