/*
 * Walks a member's picture through the phone record page and the tablet list, using a local server
 * that logs each request. SetUp stores a picture on staff-1 through the API client and keeps the
 * same model in m_mia, which openRecord passes to the record page as its route argument. The phone
 * tests then click the avatar, choose an entry, and compare three things: the PUT body in the
 * server log, the toast text recorded by the host, and the picture shown in the title. The tablet
 * test listens on the event bus instead.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "routes/route_page.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_cubit.h"
#include "staffgate/staff_gate_fixture.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/image_picker/fake_image_picker.h"

namespace {

const QString kProviders = QStringLiteral("/scheduling/v3/scheduling/providers");
const QString kPicture = QStringLiteral("https://img.test/mia.png");

class StaffPhoto : public StaffGateFixture {
protected:
    void SetUp() override {
        StaffGateFixture::SetUp();
        const QString base = m_server->baseUrl();
        // The factory runs later, when a page asks for the client, so it captures base by value; a
        // reference would point at a local that is gone by then.
        getIt().registerFactory<ReviewApiClient>(
            [base] { return std::make_unique<ReviewApiClient>(DioClient::setup(), base); });
        session(QStringLiteral("Admin"), std::nullopt, false, false);
        // Mia has a picture.
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        // staff-1 has to exist on the server, because the answer's data is dereferenced straight
        // away.
        StaffModel mia = *runTask(client->getDetailStaff(QStringLiteral("staff-1"))).data;
        mia.avatar = kPicture;
        runTask(client->updateStaffInfo(mia, QStringLiteral("staff-1")));
        m_mia = mia;
        // Drops the setup's own traffic, so that a PUT found by a test comes from its clicks and
        // not from storing the picture above.
        m_server->clearRequests();
    }
    void TearDown() override {
        // The current picker is static and outlives a test, so the fake one is removed here and
        // the next test does not inherit it.
        ImagePicker::setCurrent(nullptr);
        StaffGateFixture::TearDown();
    }
    // Returns the cubit held by the page on top, so the pointer is good only while that page is
    // open. EXPECT is used because ASSERT cannot appear in a function that returns a value.
    StaffMemberDetailCubit* openRecord() {
        load(kPhoneSize);
        StaffMemberDetailArgument argument;
        argument.staff = m_mia;
        m_navigator->pushNamed(QStringLiteral("/staffMemberDetail"), QVariant::fromValue(argument));
        auto* record = qobject_cast<StaffMemberDetailCubit*>(m_navigator->currentPage()->holder());
        EXPECT_TRUE(waitUntil([&] { return record->hasStaff() && !record->isLoading(); }));
        spinFor(50);
        return record;
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The entry is looked up
    // by waiting because it exists only once the chooser has opened.
    void chooseDelete() {
        ASSERT_TRUE(click(QStringLiteral("staffDetailAvatar")));
        ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("pickPhotoDelete")) != nullptr; }));
        spinFor(50);
        ASSERT_TRUE(click(QStringLiteral("pickPhotoDelete")));
    }
    // Searches inside the title button, so another item named appAvatar on the page cannot be
    // picked up by mistake. A missing item gives an empty string instead of a crash, which lets
    // waitUntil poll this.
    QString shownPicture() const {
        QQuickItem* title = item(QStringLiteral("staffDetailAvatar"));
        QQuickItem* avatar = title ? findItem(title, QStringLiteral("appAvatar")) : nullptr;
        return avatar ? avatar->property("avatar").toString() : QString();
    }
    bool shows(const QString& text) const { return showsText(m_window->contentItem(), text); }
    StaffModel m_mia;
};

// "Delete" in the title's chooser saves an empty picture and tells it.
TEST_F(StaffPhoto, PhoneDeleteSavesAnEmptyAvatar) {
    openRecord();
    chooseDelete();
    ASSERT_TRUE(waitUntil([&] { return !m_host->succeeded.isEmpty(); }));
    EXPECT_EQ(m_host->succeeded.constLast(), StaffMemberDetailCubit::kAvatarText);
    // The default "absent" separates the cases: a missing or null avatar key would read as
    // "absent" and fail, and only an empty string that was really sent passes.
    EXPECT_EQ(bodyJson(requestsTo("PUT", kProviders + QStringLiteral("/staff-1")).constLast())
                  .toObject()
                  .value(QStringLiteral("avatar"))
                  .toString(QStringLiteral("absent")),
              QString());
}

// A new picture is uploaded and saved; when the save fails, the title shows the stored
// picture again.
TEST_F(StaffPhoto, PhoneGalleryPickUploadsAndAFailedSaveShowsTheStoredPictureAgain) {
    // The directory is deleted with this object, so it has to live until the upload has read the
    // file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("face.png"));
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(file, "PNG"));
    auto fake = std::make_unique<FakeImagePicker>();
    fake->galleryAnswer = file;
    ImagePicker::setCurrent(std::move(fake));
    prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));

    StaffMemberDetailCubit* record = openRecord();
    // Added after the record has loaded, and for one request: the first PUT to staff-1 is answered
    // with 500.
    m_server->failures().add({"PUT", kProviders + QStringLiteral("/staff-1"), 1, 500});
    ASSERT_TRUE(click(QStringLiteral("staffDetailAvatar")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("pickPhotoGallery")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("pickPhotoGallery")));
    ASSERT_TRUE(waitUntil(
        [&] { return !requestsTo("PUT", kProviders + QStringLiteral("/staff-1")).isEmpty(); }));
    const QString sent =
        bodyJson(requestsTo("PUT", kProviders + QStringLiteral("/staff-1")).constLast())
            .toObject()
            .value(QStringLiteral("avatar"))
            .toString();
    // The saved address begins with the server's own base address, so it came from the upload and
    // is not the local path of face.png.
    EXPECT_TRUE(sent.startsWith(m_server->baseUrl()));
    ASSERT_TRUE(waitUntil([&] { return shows(StaffMemberDetailCubit::kAvatarFailedText); }));
    ASSERT_TRUE(waitUntil([&] { return shownPicture() == kPicture; }));
    EXPECT_EQ(record->avatar(), kPicture);
}

// The tablet header's avatar control reports the member's picture for the details form.
TEST_F(StaffPhoto, TabletHeaderReportsThePicture) {
    std::optional<PickImageEvent> reported;
    // Subscribed before the row is clicked, so the event cannot be missed.
    auto sub = EventBusManager::eventBus().on<PickImageEvent>(
        nullptr, [&](const PickImageEvent& e) { reported = e; });
    load(kTabletSize);
    m_navigator->pushNamed(QStringLiteral("/staffMember"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffRow_staff-1")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("staffRow_staff-1")));
    ASSERT_TRUE(waitUntil([&] { return reported.has_value(); }));
    EXPECT_EQ(reported->address, std::optional<QString>(kPicture));
}

}  // namespace
