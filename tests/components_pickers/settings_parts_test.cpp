/*
 * Drives settings widgets, the embedded web page sheet and the desktop picture picker in a live
 * QML window, judging them by geometry, properties and the requests that reach the local server. A
 * test loads the window, then either places a QML snippet or starts a coroutine that opens a view.
 * Items are found by objectName and clicked as a user would click them. Views appear and close
 * asynchronously, so the tests poll with waitUntil before relying on one, and a started task is
 * held in a variable until it is ready.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "components/web_view/web_page_view.h"
#include "components_pickers/pickers_fixture.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/image_picker/desktop_image_picker.h"
#include "utils/url_opener.h"

namespace {

class SettingsPartsTest : public PickersFixture {
protected:
    // The web page test installs an opener that captures one of its own locals by reference. That
    // local is gone by now, so the opener is removed first; left in place it would dangle into the
    // next test.
    void TearDown() override {
        UrlOpener::setOpener(nullptr);
        PickersFixture::TearDown();
    }
};

TEST_F(SettingsPartsTest, ChildViewCardIsAtMost500OnATabletAnd380OnAPhone) {
    // The parent is 1000 wide in both rounds, so only the window size can pick the limit: 1280 is
    // over 1000 and expects 500, 400 is not and expects 380.
    for (const QSize size : {QSize(1280, 800), QSize(400, 800)}) {
        load(size);
        place(R"(MyChildViewOnTablet { width: 1000; height: 700
                  Text { text: "Service name"; font: AppTextStyles.poppinsW500(16) } })");
        EXPECT_EQ(item(QStringLiteral("myChildViewCard"))->width(),
                  size.width() > 1000 ? 500 : 380);
        if (size.width() > 1000) {
            m_window->grabWindow().save(QStringLiteral("/tmp/components_pickers_child_view.png"));
        }
        // Both rounds use the same objectName, so this round's card goes before the next one is
        // looked up.
        clearPlaced();
    }
    load();
    // 640 fits inside the 1000 available and equals neither default, so this width can only come
    // from maxWidth.
    place("MyChildViewOnTablet { width: 1000; height: 700; maxWidth: 640 }");
    EXPECT_EQ(item(QStringLiteral("myChildViewCard"))->width(), 640);
}

TEST_F(SettingsPartsTest, MenuAnchorOpensAndClosesAndRunsTheChosenItem) {
    load();
    // Each handler changes the counter by a different amount (1, -10, +100), so its total shows
    // which ones ran and how often.
    QQuickItem* anchor = place(R"(
Column {
    x: 300; y: 100; spacing: 20
    property int deleted: 0
    MyMenuAnchor { id: menu; items: [{ name: "Delete", onTap: function() { parent.deleted += 1 } }] }
    Group2Button {
        width: 400
        secondary: ({ text: "Cancel", action: function() { parent.deleted -= 10 } })
        primary: ({ text: "Save", action: function() { parent.deleted += 100 } })
    }
    GroupCheckBoxWidget { id: box; label: "All services"; value: true; property var reported: []
                          onChanged: (v) => reported = reported.concat([v]) }
    SideBar { height: 120; Text { text: "Staff members" } }
})");
    QQuickItem* menu = item(QStringLiteral("myMenuAnchor"));
    ASSERT_TRUE(click(QStringLiteral("myMenuAnchorButton")));
    ASSERT_TRUE(waitUntil([&] { return menu->property("menuOpen").toBool(); }));
    m_window->grabWindow().save(QStringLiteral("/tmp/components_pickers_settings_parts.png"));
    // The button is a toggle: a second press closes the menu without choosing anything, which the
    // count of exactly 1 further down confirms.
    ASSERT_TRUE(click(QStringLiteral("myMenuAnchorButton")));
    ASSERT_TRUE(waitUntil([&] { return !menu->property("menuOpen").toBool(); }));

    ASSERT_TRUE(click(QStringLiteral("myMenuAnchorButton")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("myMenuAnchorItem")) != nullptr; }));
    // The item is found as soon as it is created, so the event loop runs a little longer before
    // the click.
    spinFor(300);
    ASSERT_TRUE(click(QStringLiteral("myMenuAnchorItem")));
    EXPECT_EQ(anchor->property("deleted").toInt(), 1);
    EXPECT_TRUE(waitUntil([&] { return !menu->property("menuOpen").toBool(); }));

    ASSERT_TRUE(click(QStringLiteral("group2ButtonPrimary")));
    ASSERT_TRUE(click(QStringLiteral("group2ButtonSecondary")));
    // 1 from the menu item, plus 100 from Save, minus 10 from Cancel.
    EXPECT_EQ(anchor->property("deleted").toInt(), 91);
    // The pair sits at the end of its row, the primary button last.
    QQuickItem* primary = item(QStringLiteral("group2ButtonPrimary"));
    QQuickItem* row = item(QStringLiteral("group2Button"));
    // The button's right edge, in the row's own coordinates, must equal the row's width, so no
    // margin is left after it.
    EXPECT_EQ(primary->mapToItem(row, QPointF(primary->width(), 0)).x(), row->width());

    // The box flips its own copy at once and reports it; the owner's value wins again
    // when the owner sets it.
    QQuickItem* box = item(QStringLiteral("groupCheckBoxWidget"));
    ASSERT_TRUE(click(QStringLiteral("groupCheckBox")));
    EXPECT_FALSE(box->property("checked").toBool());
    EXPECT_EQ(box->property("reported").toList(), QVariantList{false});
    // Writing a QML property the value it already holds emits no change signal. Going through
    // false first makes the final true a real change that the box has to follow.
    box->setProperty("value", false);
    box->setProperty("value", true);
    EXPECT_TRUE(box->property("checked").toBool());
    // The snippet gives the side bar only a height, so 250 is its own default width.
    EXPECT_EQ(item(QStringLiteral("sideBar"))->width(), 250);
}

// The page is shown inside the sheet, from the stand-in on loopback; the browser of the
// system is never asked.
TEST_F(SettingsPartsTest, TheWebPageSheetShowsThePageEmbedded) {
    QList<QUrl> opened;
    UrlOpener::setOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    m_server->router().on("GET", QStringLiteral("/terms-of-service"), [](const LocalRequest&) {
        return LocalReply::text(
            "<html><head><title>Plumeo terms</title></head><body><h1>Terms</h1></body></html>", 200,
            "text/html");
    });
    load();
    // A QCoro task starts running at the call, so the sheet opens while the test goes on. It
    // finishes only after the close button is clicked below.
    QCoro::Task<> shown = showWebView(m_server->baseUrl() + QStringLiteral("/terms-of-service"));
    QQuickItem* widget = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (widget = item(QStringLiteral("myWebViewWidget"))); }));
    // A title can arrive before the page is complete, so progress has to reach 100 as well.
    ASSERT_TRUE(waitUntil(
        [&] {
            return widget->property("title").toString() == QStringLiteral("Plumeo terms") &&
                   widget->property("loadProgress").toInt() == 100;
        },
        20000));
    EXPECT_EQ(requestsTo("GET", QStringLiteral("/terms-of-service")).size(), 1);
    EXPECT_FALSE(item(QStringLiteral("myWebViewRefused"))->isVisible());
    spinFor(300);
    m_window->grabWindow().save(QStringLiteral("/tmp/components_pickers_web_view.png"));
    ASSERT_TRUE(click(QStringLiteral("myWebViewClose")));
    ASSERT_TRUE(waitUntil([&] { return shown.isReady(); }));
    EXPECT_TRUE(opened.isEmpty());

    WebPageAddress address;
    // An accepted address comes back unchanged, while a refused one comes back as an empty QUrl.
    EXPECT_EQ(address.checked(QStringLiteral("https://plumeo.example/privacy")),
              QUrl(QStringLiteral("https://plumeo.example/privacy")));
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "ftp://h/x", ""}) {
        EXPECT_TRUE(address.checked(QString::fromLatin1(refused)).isEmpty()) << refused;
    }
}

TEST_F(SettingsPartsTest, CancellingTheFileDialogPicksNothing) {
    load();
    DesktopImagePicker picker;
    QCoro::Task<std::optional<QString>> picking = picker.pickFromGallery();
    QObject* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* host = item(QStringLiteral("imageFileDialog"));
        // The dialog is looked up as a plain QObject below its host item, and either may not exist
        // yet on the first polls.
        dialog =
            host ? host->findChild<QObject*>(QStringLiteral("imageFileDialogPicker")) : nullptr;
        return dialog != nullptr;
    }));
    // Calling reject by name through the meta-object needs neither the dialog's C++ type nor a
    // click on its window.
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(waitUntil([&] { return picking.isReady(); }));
    EXPECT_FALSE(QCoro::waitFor(std::move(picking)).has_value());

    // No camera on this machine: the capture view says so and closes with nothing.
    QCoro::Task<std::optional<QString>> shot = picker.pickFromCamera();
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* none = item(QStringLiteral("cameraCaptureNone"));
        return none && none->isVisible();
    }));
    EXPECT_EQ(item(QStringLiteral("cameraCaptureNone"))->property("text").toString(),
              QStringLiteral("No camera found."));
    EXPECT_EQ(item(QStringLiteral("cameraCaptureShutter")), nullptr);
    // Nothing is clicked here: the view has to end the task by itself.
    ASSERT_TRUE(waitUntil([&] { return shot.isReady(); }));
    EXPECT_FALSE(QCoro::waitFor(std::move(shot)).has_value());

    // Two URLs go in and one path comes out: the file URL is turned into a path and the web URL is
    // dropped.
    EXPECT_EQ(DesktopImagePicker::localPaths(
                  QVariantList{QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")),
                               QUrl(QStringLiteral("https://x/y.png"))}),
              QStringList{QStringLiteral("/tmp/a.png")});
}

}  // namespace
