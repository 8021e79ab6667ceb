/*
 * Checks the shop's photo list and its booking alias at the level of the cubits, against a local
 * server whose failures can be scripted. BusinessDetailCubit holds the shop's list, and the
 * UploadPhotoCubit pages are built on it and follow it; the tests compare the cubit, the global
 * shop data, the server's store and the recorded requests. Failure rules are used up by matching
 * requests, so the order in which they are added decides which request fails. Clipboard and
 * browser are replaced by recorders in the fixture. The last test runs the details page itself,
 * with clicks and typing.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStyleHints>
#include <QTemporaryDir>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "constants/data_constants.h"
#include "core/api/review/review_api_client.h"
#include "core/network/dio_client.h"
#include "core/upload/upload_image_repo.h"
#include "screens/settings/alias/app_clipboard.h"
#include "screens/settings/alias/domain_setting_cubit.h"
#include "screens/settings/business_profile/business_detail_cubit.h"
#include "screens/settings/photos/upload_photo_cubit.h"
#include "support/coro_wait.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"
#include "utils/url_opener.h"

namespace {

// Shared by presign, registration, reorder and delete, so rules and request checks tell these
// apart by method, order or path ending.
const QString kShopPath = QStringLiteral("/api/v3/tenant/shops/");

// The demo shop with two photos, the stand-in's upload service, and a booking domain.
class ShopPhotosTest : public SettingsPageFixture {
protected:
    void SetUp() override {
        SettingsPageFixture::SetUp();
        ASSERT_TRUE(m_files.isValid());
        // A copy of the server's metadata: the other entries are kept and only the photos are
        // replaced.
        QJsonObject metadata = serverShop().value("metadata").toObject();
        metadata.insert("photos", QJsonArray{"https://img.test/a.png", "https://img.test/b.png"});
        useShopMetadata(metadata);
        m_repo = std::make_unique<UploadImageRepo>(
            std::make_unique<ReviewApiClient>(DioClient::setup(), m_server->baseUrl()));
        // These recorders capture the fixture, so TearDown removes them before it is destroyed.
        AppClipboard::setWriter([this](const QString& text) { m_copied = text; });
        UrlOpener::setOpener([this](const QUrl& url) {
            m_opened.append(url);
            return true;
        });
    }
    void TearDown() override {
        AppClipboard::setWriter(nullptr);
        UrlOpener::setOpener(nullptr);
        SettingsPageFixture::TearDown();
    }
    // Writes a real PNG file, since the upload needs something to read. The file name matters,
    // because the tests recognise an uploaded photo by the end of its address.
    QString picture(const QString& name) {
        const QString path = m_files.filePath(name);
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // Returns a cubit filled with the shop's data and tied to the fixture's repo. The repo stays
    // owned by the fixture, which outlives the cubits created in the tests.
    std::unique_ptr<BusinessDetailCubit> details() {
        auto cubit = std::make_unique<BusinessDetailCubit>();
        cubit->setUploadRepo(m_repo.get());
        cubit->setData();
        return cubit;
    }
    QList<LocalRequest> registrations() const {
        QList<LocalRequest> out;
        for (const auto& r : requestsTo("POST", kShopPath)) {
            // Presign requests are POSTs under the same prefix, so the path ending picks out the
            // registrations.
            if (r.path.endsWith("/photo")) {
                out.append(r);
            }
        }
        return out;
    }
    QJsonArray serverPhotos() const {
        return serverShop().value("metadata").toObject().value("photos").toArray();
    }

    QTemporaryDir m_files;
    std::unique_ptr<UploadImageRepo> m_repo;
    QString m_copied;
    QList<QUrl> m_opened;
};

TEST_F(ShopPhotosTest, TwoUploadsAreAppendedAfterTheShopsPhotos) {
    load();
    auto cubit = details();
    UploadPhotoCubit page(cubit.get(), UploadPhotoCubit::Page::Upload,
                          {picture("one.png"), picture("two.png")});
    page.upload();
    // upload() returns before the work is done; two old photos and two new ones make four.
    ASSERT_TRUE(waitUntil([&] { return cubit->state().photos.size() == 4; }));
    EXPECT_FALSE(cubit->state().isLoading);
    const QStringList photos = cubit->state().photos;
    // Old photos keep their places and new ones follow in the order in which they were picked.
    EXPECT_EQ(photos.mid(0, 2), (QStringList{"https://img.test/a.png", "https://img.test/b.png"}));
    EXPECT_TRUE(photos[2].endsWith("one.png"));
    EXPECT_TRUE(photos[3].endsWith("two.png"));
    // The list is also held in two globals, and all the copies have to agree after an upload.
    EXPECT_EQ(DataConstants::shopMetdata.photos, photos);
    EXPECT_EQ(DataConstants::shopData.metadata->photos, photos);
    EXPECT_EQ(serverPhotos().size(), 4);
    EXPECT_EQ(m_host->succeeded, QStringList{"Upload images successfully"});
    EXPECT_EQ(page.photos(), photos);  // the page follows the shop's list
}

TEST_F(ShopPhotosTest, FailedTransferRegistrationOrPresignAppendOnlyWhatWasRegistered) {
    load();
    auto cubit = details();
    // The first transfer fails: its empty address is never registered.
    m_server->failures().add({.method = "PUT", .pathPrefix = "/uploads/", .status = 500});
    // runTask waits for the whole upload, so the results can be checked directly afterwards.
    runTask(cubit->onPickedPhotos({picture("one.png"), picture("two.png")}));
    EXPECT_EQ(registrations().size(), 1);
    // Two photos plus the one whose transfer went through; the failed one leaves no gap in the
    // list.
    ASSERT_EQ(cubit->state().photos.size(), 3);
    EXPECT_EQ(m_host->failed, QStringList{"Upload image failed"});

    // A refused registration: one red notice, the other photo still joins the list.
    // The presign takes the first (harmless) rule, the first registration the second.
    m_server->failures().add({.method = "POST", .pathPrefix = kShopPath, .delayMs = 1});
    // Two rules for the same prefix are used in turn: the presign takes the delay of 1 ms and
    // passes, and the first registration takes the 500.
    m_server->failures().add({.method = "POST", .pathPrefix = kShopPath, .status = 500});
    // The notices of the first round are cleared, so the checks below count only this round's.
    m_host->failed.clear();
    m_host->succeeded.clear();
    const int before = registrations().size();
    runTask(cubit->onPickedPhotos({picture("three.png"), picture("four.png")}));
    // Both registrations are sent although one is refused, so one refusal does not stop the other.
    // The list grows from three to four.
    EXPECT_EQ(registrations().size(), before + 2);
    EXPECT_EQ(cubit->state().photos.size(), 4);
    EXPECT_EQ(m_host->failed.count("Some thing went wrong, please try again!"), 1);
    // With one photo refused there is no success notice, even though the other was added.
    EXPECT_TRUE(m_host->succeeded.isEmpty());

    // Presign refused: nothing registered, the list unchanged, the page keeps its files.
    UploadPhotoCubit page(cubit.get(), UploadPhotoCubit::Page::Upload, {picture("five.png")});
    // A single rule now hits the presign, as that is the first POST under the prefix.
    m_server->failures().add({.method = "POST", .pathPrefix = kShopPath, .status = 500});
    const int registered = registrations().size();
    runTask(cubit->onPickedPhotos(page.localPhotos()));
    EXPECT_EQ(registrations().size(), registered);
    EXPECT_EQ(cubit->state().photos.size(), 4);
    // The picked file stays on the page after the failure, so the user can try again without
    // picking it anew.
    EXPECT_EQ(page.localPhotos().size(), 1);
    EXPECT_FALSE(cubit->state().isLoading);
}

TEST_F(ShopPhotosTest, ReorderAgainstTheFirstSeenOrderAndSaveAsABareArray) {
    load();
    auto cubit = details();
    runTask(cubit->onPickedPhotos({picture("c.png")}));
    const QStringList shop = cubit->state().photos;
    ASSERT_EQ(shop.size(), 3);
    // The list passed in is the order against which later moves are compared.
    UploadPhotoCubit album(cubit.get(), UploadPhotoCubit::Page::Album, shop);
    album.onReorder(0, 2);
    EXPECT_TRUE(album.orderChanged());
    // Index 0 moves to index 2 and the others shift forward: a, b, c becomes b, c, a.
    EXPECT_EQ(album.photos(), (QStringList{shop[1], shop[2], shop[0]}));
    album.onReorder(2, 0);
    // The order is compared with the first one seen, so moving a photo back clears the flag
    // although two moves were made.
    EXPECT_FALSE(album.orderChanged());
    album.onReorder(0, 2);
    album.onReorder(5, 0);  // out of range: nothing
    album.saveOrder();
    // Waits for both: the cubit has taken over the new order, and the album regards it as saved.
    ASSERT_TRUE(waitUntil(
        [&] { return cubit->state().photos == album.photos() && !album.orderChanged(); }));
    const auto puts = requestsTo("PUT", kShopPath);
    ASSERT_FALSE(puts.isEmpty());
    EXPECT_TRUE(puts.last().path.endsWith("/photos/position"));
    // The body is the array itself and not an object with the array inside.
    EXPECT_EQ(QJsonDocument::fromJson(puts.last().body).array(),
              QJsonArray::fromStringList({shop[1], shop[2], shop[0]}));
    EXPECT_EQ(DataConstants::shopMetdata.photos, album.photos());
}

TEST_F(ShopPhotosTest, DeleteAsksFirstAndAFailedDeletePutsThePhotoBack) {
    load();
    auto cubit = details();
    UploadPhotoCubit album(cubit.get(), UploadPhotoCubit::Page::Album, cubit->state().photos);
    // The second argument tells the kind of photo: false for one of the shop's, true for a picked
    // file that is not uploaded yet.
    album.onRemove("https://img.test/a.png", false);
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    EXPECT_NE(itemWithText("Are your sure?"), nullptr);
    ASSERT_TRUE(clickText("Cancel"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    // Cancelling leaves both photos in place.
    EXPECT_EQ(album.photos().size(), 2);

    m_server->failures().add({.method = "PUT", .pathPrefix = kShopPath, .status = 500});
    // Removes without the dialog, so the failing delete can be tested by itself.
    album.removeNow("https://img.test/a.png", false);
    // The photo leaves the page at once, before the server has answered.
    EXPECT_EQ(album.photos(), QStringList{"https://img.test/b.png"});
    ASSERT_TRUE(waitUntil([&] { return album.photos().size() == 2; }));
    // After the refusal it returns to its old place at the front, not to the end of the list.
    EXPECT_EQ(album.photos()[0], "https://img.test/a.png");

    // The failure rule has been used up, so this delete goes through and reaches the server's list
    // as well.
    album.removeNow("https://img.test/b.png", false);
    ASSERT_TRUE(waitUntil([&] { return cubit->state().photos.size() == 1; }));
    EXPECT_EQ(album.photos(), QStringList{"https://img.test/a.png"});
    EXPECT_FALSE(serverPhotos().contains(QJsonValue("https://img.test/b.png")));

    UploadPhotoCubit upload(cubit.get(), UploadPhotoCubit::Page::Upload,
                            {"/tmp/x.png", "/tmp/y.png"});
    const int sent = m_server->requests().size();
    upload.removeNow("/tmp/x.png", true);
    EXPECT_EQ(upload.localPhotos(), QStringList{"/tmp/y.png"});
    // Removing a file that was only picked is a local matter, so the number of requests stays the
    // same.
    EXPECT_EQ(m_server->requests().size(), sent);
}

TEST(HomePageAddress, OnlyNamesUnderTheBookingDomainAreOpened) {
    const QString domain = QStringLiteral("plumeo.test");
    struct Case {
        const char* alias;
        bool opened;
    } cases[] = {
        {"lotus-spa", true},    {"Lotus", true},        {"", false},
        {"evil.com/", false},   {"a@evil.com?", false}, {"evil.com#", false},
        {"evil.com?x=", false}, {"x/../y", false},      {"a b", false},
    };
    for (const Case& c : cases) {
        const auto url = DomainSettingCubit::safeHomeUrl(QString::fromLatin1(c.alias), domain);
        EXPECT_EQ(url.has_value(), c.opened) << c.alias;
        if (url) {
            // The leading dot matters: without it a host that merely ends in the same letters
            // would pass.
            EXPECT_TRUE(url->host().endsWith(".plumeo.test")) << c.alias;
        }
    }
    EXPECT_FALSE(DomainSettingCubit::safeHomeUrl("lotus", QString()));
}

TEST_F(ShopPhotosTest, AliasLoadEditSaveSwitchCopyAndOpen) {
    load();
    DomainSettingCubit cubit(QStringLiteral("plumeo.test"));
    ASSERT_TRUE(waitUntil([&] { return cubit.loaded(); }));
    EXPECT_EQ(cubit.alias()->text(), QString());  // the demo shop has no alias yet
    EXPECT_FALSE(cubit.canSave());
    EXPECT_FALSE(cubit.isActive());
    // Moving the cursor is not an edit and must not enable saving.
    cubit.alias()->setCursorPosition(0);
    EXPECT_FALSE(cubit.canSave());

    // Editing mode is entered first, then the text changes; with both done, saving becomes
    // possible.
    cubit.onEditing();
    cubit.alias()->setText("lotus-spa");
    EXPECT_TRUE(cubit.canSave());
    cubit.copy();
    // Copying uses the text in the field, even though it has not been saved yet.
    EXPECT_EQ(m_copied, "https://lotus-spa.plumeo.test");
    EXPECT_EQ(m_host->succeeded, QStringList{"Domain copied to clipboard"});

    cubit.updateAliasSubdomain();
    // Editing ends and saving is disabled at once, before the request has been answered.
    EXPECT_FALSE(cubit.editing());
    EXPECT_FALSE(cubit.canSave());
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("POST", "/alias/ta/alias").isEmpty(); }));
    EXPECT_EQ(requestsTo("POST", "/alias/ta/alias").last().jsonObject(),
              (QJsonObject{{"name", "lotus-spa"}, {"tenantType", "salon"}, {"type", "subdomain"}}));
    cubit.updateAliasSubdomain();  // nothing changed since: nothing sent
    // Leaves time for an unwanted second request to arrive; checking straight away could miss it.
    spinFor(50);
    EXPECT_EQ(requestsTo("POST", "/alias/ta/alias").size(), 1);

    // A second cubit starts from the server's data, so it shows that the alias was really stored.
    DomainSettingCubit again(QStringLiteral("plumeo.test"));
    ASSERT_TRUE(waitUntil([&] { return again.loaded(); }));
    EXPECT_EQ(again.alias()->text(), "lotus-spa");
    EXPECT_TRUE(again.isActive());
    again.updateStatus(false);
    // The switch changes at once; the request is awaited only afterwards.
    EXPECT_FALSE(again.isActive());
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("PUT", "/alias/ta/alias/status").isEmpty(); }));
    EXPECT_EQ(requestsTo("PUT", "/alias/ta/alias/status").last().jsonObject(),
              (QJsonObject{{"tenantType", "salon"}, {"type", "subdomain"}, {"isActive", false}}));

    again.openHome();
    again.alias()->setText("evil.com/");
    again.openHome();
    // The first call opened the page and the second, with a name that is not allowed, opened
    // nothing. The size is asserted before the element is read.
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0], QUrl("https://lotus-spa.plumeo.test"));
}

TEST_F(ShopPhotosTest, AnAliasOnlyChangeEnablesTheDetailsSaveAndSendsBoth) {
    load();
    QHash<QString, QString> values;
    for (const char* role :
         {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
        // Points the listed services at the local server, so that no request of the page leaves
        // the machine through them.
        values.insert(QStringLiteral("prod/") + QLatin1String(role), m_server->baseUrl());
    }
    values.insert("booking/domain", "plumeo.test");
    // Installed before the page opens, so the page finds the booking domain when it is built.
    Config::install(AppSettings::fromValues(values));
    open(QStringLiteral("/businessDetails"));
    auto* cubit = holder<BusinessDetailCubit>();
    // The domain part may not exist yet, so the pointer is tested before loaded() is asked.
    ASSERT_TRUE(
        waitUntil([&] { return cubit->domainSetting() && cubit->domainSetting()->loaded(); }));
    QQuickItem* save = visibleItem("businessDetailSave");
    EXPECT_FALSE(save->property("active").toBool());
    // On a phone-sized window the field can lie below the visible part, and a click needs it in
    // view.
    scrollTo(item("businessDetailScroll"), item("homePageUrl"));
    ASSERT_TRUE(click("homePageEdit"));  // the owner passes the gate
    ASSERT_TRUE(waitUntil([&] { return cubit->domainSetting()->editing(); }));
    // The edit button and the field are clicked one after the other; the pause keeps the two
    // clicks from counting as a double click.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(click("homePageAlias"));
    typeText("lotus");
    // Nothing but the alias was changed, so the button can only have become active through it.
    ASSERT_TRUE(waitUntil([&] { return save->property("active").toBool(); }));
    capture("home_page_alias_editing_phone");
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(click("businessDetailSave"));
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("POST", "/alias/ta/alias").isEmpty(); }));
    EXPECT_FALSE(requestsTo("PUT", "/v3/tenant/shops/").isEmpty());  // the details too
    EXPECT_FALSE(cubit->domainSetting()->editing());
    // The button goes inactive again once nothing is left to save.
    ASSERT_TRUE(waitUntil([&] { return !save->property("active").toBool(); }));
    capture("home_page_alias_saved_phone");
}

}  // namespace
