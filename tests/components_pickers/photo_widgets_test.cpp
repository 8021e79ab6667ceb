/*
 * Drives the photo popover and the avatar widget in a loaded window with simulated clicks, while a
 * fake picker supplies the chosen files. The popover hands a file list to a callback and then
 * finishes its task. The avatar widget uploads the picked file and reports the resulting address
 * through its changed signal, which the QML snippet collects in a list. Clicks only start the
 * work, so the tests wait for a condition before they check the outcome.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "components_pickers/pickers_fixture.h"
#include "components_pickers/picture_files.h"
#include "constants/data_constants.h"
#include "core/storage/preference_keys.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/animation_loading.h"
#include "utils/image_picker/fake_image_picker.h"
#include "utils/image_picker/image_picker.h"
#include "utils/image_picker/pick_photo_popover.h"

namespace {

TEST(PickPhotoPopoverLayout, ThreeRowsOnlyForAnExistingSinglePicture) {
    struct Case {
        bool isEmpty;
        bool isMulti;
        qreal height;
        bool showDelete;
    };
    // The cases cover every combination of the two flags. Only false with false keeps the delete
    // row, which raises the height from 100 to 135.
    for (const Case c : {Case{false, false, 135, true}, Case{true, false, 100, false},
                         Case{false, true, 100, false}, Case{true, true, 100, false}}) {
        const PickPhotoPopoverLayout layout = pickPhotoPopoverLayout(c.isEmpty, c.isMulti);
        EXPECT_EQ(layout.width, 150);
        EXPECT_EQ(layout.height, c.height);
        EXPECT_EQ(layout.showDelete, c.showDelete);
    }
}

class PhotoWidgetsTest : public PickersFixture {
protected:
    void SetUp() override {
        PickersFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
        auto fake = std::make_unique<FakeImagePicker>();
        // The plain pointer is taken before ownership moves to ImagePicker, so that tests can
        // still set answers and read counters. It is for use only while this fake is the current
        // picker.
        m_picker = fake.get();
        ImagePicker::setCurrent(std::move(fake));
    }
    void TearDown() override {
        // The current picker is set through a static call and would outlast the fixture, so it is
        // cleared here for the next test.
        ImagePicker::setCurrent(nullptr);
        PickersFixture::TearDown();
    }
    QString picture(const QString& name) {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(picture_files::noise(32, 32).save(path, "PNG"));
        return path;
    }

    QTemporaryDir m_dir;
    FakeImagePicker* m_picker = nullptr;
};

TEST_F(PhotoWidgetsTest, DeletePassesAnEmptyListAndADismissedPopoverNothing) {
    load();
    QQuickItem* anchor =
        place("Rectangle { x: 200; y: 200; width: 40; height: 40; color: 'grey' }");
    QList<QStringList> picks;
    QCoro::Task<> shown =
        pickPhotoPopoverView(anchor, false, [&](const QStringList& files) { picks.append(files); });
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("pickPhotoDelete")) != nullptr; }));
    EXPECT_TRUE(item(QStringLiteral("pickPhotoDelete"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("pickPhotoPopover"))->height(), 135);
    m_window->grabWindow().save(QStringLiteral("/tmp/components_pickers_pick_photo_popover.png"));
    ASSERT_TRUE(click(QStringLiteral("pickPhotoDelete")));
    ASSERT_TRUE(waitUntil([&] { return shown.isReady(); }));
    // Deletion is one call with an empty list, which is not the same as no call: picks holds one
    // element, itself empty.
    EXPECT_EQ(picks, QList<QStringList>{QStringList()});

    QCoro::Task<> dismissed =
        pickPhotoPopoverView(anchor, true, [&](const QStringList& files) { picks.append(files); });
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    EXPECT_FALSE(item(QStringLiteral("pickPhotoDelete"))->isVisible());
    // Far from the anchor, which ends at (240, 240), so the click lands beside the popover and
    // dismisses it.
    clickAt(QPointF(900, 700));
    ASSERT_TRUE(waitUntil([&] { return dismissed.isReady(); }));
    // The single entry is still the one from the deletion above.
    EXPECT_EQ(picks.size(), 1);
}

TEST_F(PhotoWidgetsTest, CancellingTheMultiPickHidesTheOverlayAndCallsNothing) {
    load();
    QQuickItem* anchor = place("Item { x: 200; y: 200; width: 40; height: 40 }");
    AnimationLoading::Content during = AnimationLoading::Content::None;
    // The overlay is up only while the pick runs, so its content has to be sampled from inside the
    // picker; once the task is ready it is None again.
    m_picker->duringMultiPick = [&] { during = AnimationLoading::instance().content(); };
    bool called = false;
    QCoro::Task<> shown = pickPhotoPopoverView(
        anchor, false, [&](const QStringList&) { called = true; }, PopoverDirection::Bottom, true);
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("pickPhotoGallery")) != nullptr; }));
    // isEmpty is false here, but picking several is enough to hide the delete row.
    EXPECT_FALSE(item(QStringLiteral("pickPhotoDelete"))->isVisible());
    ASSERT_TRUE(click(QStringLiteral("pickPhotoGallery")));
    ASSERT_TRUE(waitUntil([&] { return shown.isReady(); }));
    EXPECT_EQ(m_picker->multiPicks, 1);
    EXPECT_EQ(during, AnimationLoading::Content::Dots);
    EXPECT_EQ(AnimationLoading::instance().content(), AnimationLoading::Content::None);
    EXPECT_FALSE(called);
}

// An undefined avatar is stored as a marker text, so it keeps its place in the string list and
// differs from an empty address. concat assigns a new array, where pushing into the old one would
// not notify the property.
const char* const kAvatar = R"(
PickAvatarWidget {
    x: 100; y: 100
    property var reports: []
    onChanged: (avatar) => reports = reports.concat([avatar === undefined ? "<none>" : avatar])
}
)";

QStringList reportsOf(QQuickItem* widget) {
    return widget->property("reports").toStringList();
}

TEST_F(PhotoWidgetsTest, PickAvatarReportsNoneThenTheUploadThenNoneAfterDelete) {
    load();
    QQuickItem* widget = place(kAvatar);
    // The widget reports once on creation, before any click, so the upload brings the count to two
    // and the deletion to three.
    EXPECT_EQ(reportsOf(widget), QStringList{QStringLiteral("<none>")});
    EXPECT_TRUE(item(QStringLiteral("pickAvatarDefault"))->isVisible());
    m_window->grabWindow().save(QStringLiteral("/tmp/components_pickers_pick_avatar_empty.png"));

    // No picture yet: the popover has no "Delete".
    ASSERT_TRUE(click(QStringLiteral("pickAvatarPencil")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("pickPhotoGallery")) != nullptr; }));
    EXPECT_FALSE(item(QStringLiteral("pickPhotoDelete"))->isVisible());
    // The answer must be in place before the click that makes the fake return it.
    m_picker->galleryAnswer = picture(QStringLiteral("face.png"));
    ASSERT_TRUE(click(QStringLiteral("pickPhotoGallery")));
    ASSERT_TRUE(waitUntil([&] { return reportsOf(widget).size() == 2; }));
    const QString address = reportsOf(widget).at(1);
    EXPECT_TRUE(address.startsWith(m_server->baseUrl()));
    ASSERT_TRUE(waitUntil([&] { return !item(QStringLiteral("pickAvatarDefault"))->isVisible(); }));
    spinFor(200);
    m_window->grabWindow().save(QStringLiteral("/tmp/components_pickers_pick_avatar_picture.png"));

    // The first popover must be gone before the pencil is clicked again, or the click could land
    // on its layer.
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    ASSERT_TRUE(click(QStringLiteral("pickAvatarPencil")));
    ASSERT_TRUE(waitUntil([&] {
        // The row can exist while hidden, as it did in the first popover, so visibility is checked
        // along with presence.
        QQuickItem* remove = item(QStringLiteral("pickPhotoDelete"));
        return remove && remove->isVisible();
    }));
    ASSERT_TRUE(click(QStringLiteral("pickPhotoDelete")));
    ASSERT_TRUE(waitUntil([&] { return reportsOf(widget).size() == 3; }));
    EXPECT_EQ(reportsOf(widget).at(2), QStringLiteral("<none>"));
    EXPECT_TRUE(item(QStringLiteral("pickAvatarDefault"))->isVisible());
}

TEST_F(PhotoWidgetsTest, AReadOnlySessionNeverReachesThePicker) {
    // Written before the window is loaded, so it holds whenever the widget reads it.
    prefs()->setBool(PrefKeys::isReadOnly, true);
    load();
    place(kAvatar);
    ASSERT_TRUE(click(QStringLiteral("pickAvatarPencil")));
    // Gives a popover time to open; an immediate check would pass too early to prove anything.
    spinFor(100);
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(m_host->failed, QStringList{QStringLiteral("You don't have permission")});
}

TEST_F(PhotoWidgetsTest, AFailedUploadKeepsThePicture) {
    load();
    QQuickItem* widget = place(R"(
PickAvatarWidget {
    x: 100; y: 100
    initialAvatar: "https://cdn.example/old.png"
    property var reports: []
    onChanged: (avatar) => reports = reports.concat([avatar === undefined ? "<none>" : avatar])
}
)");
    // With an initial avatar the first report is that address and not the marker.
    EXPECT_EQ(reportsOf(widget), QStringList{QStringLiteral("https://cdn.example/old.png")});
    FailureRule rule;
    rule.method = "PUT";
    rule.status = 500;
    m_server->failures().add(rule);
    m_picker->cameraAnswer = picture(QStringLiteral("shot.png"));
    ASSERT_TRUE(click(QStringLiteral("pickAvatarPencil")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("pickPhotoCamera")) != nullptr; }));
    ASSERT_TRUE(click(QStringLiteral("pickPhotoCamera")));
    ASSERT_TRUE(waitUntil([&] { return !m_host->failed.isEmpty(); }));
    // The failure message has arrived; this leaves time for a late report, which would lengthen
    // the list.
    spinFor(100);
    EXPECT_EQ(reportsOf(widget), QStringList{QStringLiteral("https://cdn.example/old.png")});
    // Shows that a picture was taken, so the unchanged list is due to the failed upload.
    EXPECT_EQ(m_picker->cameraPicks, 1);
}

}  // namespace
