/*
 * Tests small shared QML parts and two helpers, the web page sheet and the desktop image picker,
 * in a real window. Each test calls load() for a window, places or triggers a part, finds items by
 * object name and reads their properties after clicks. The sheet and the picker are tasks that
 * stay pending until the user closes them, so those tests start the task, act on the dialog and
 * then wait for it to be ready.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "components/web_view/web_page_opener.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "uikit3/uikit3_fixture.h"
#include "utils/image_picker/desktop_image_picker.h"
#include "utils/url_opener.h"

namespace {

class SettingsPartsTest : public Uikit3Fixture {
protected:
    // The opener is global and one test installs a lambda that refers to its own local list. It
    // must be cleared before another test could call it.
    void TearDown() override {
        UrlOpener::setOpener(nullptr);
        Uikit3Fixture::TearDown();
    }
};

TEST_F(SettingsPartsTest, ChildViewCardIsAtMost500OnATabletAnd380OnAPhone) {
    for (const QSize size : {QSize(1280, 800), QSize(400, 800)}) {
        load(size);
        place(R"(MyChildViewOnTablet { width: 1000; height: 700
                  Text { text: "Service name"; font: AppTextStyles.poppinsW500(16) } })");
        // The part is placed 1000 wide in both rounds, so the cap decides the card's width and not
        // the space on offer.
        EXPECT_EQ(item(QStringLiteral("myChildViewCard"))->width(),
                  size.width() > 1000 ? 500 : 380);
        if (size.width() > 1000) {
            m_window->grabWindow().save(QStringLiteral("/tmp/uikit3_child_view.png"));
        }
        // Lets go of this round's item before the next load(), since both rounds look the card up
        // by the same name.
        m_placed.clear();
    }
    load();
    // An explicit maxWidth replaces the tablet cap of 500.
    place("MyChildViewOnTablet { width: 1000; height: 700; maxWidth: 640 }");
    EXPECT_EQ(item(QStringLiteral("myChildViewCard"))->width(), 640);
}

TEST_F(SettingsPartsTest, MenuAnchorOpensAndClosesAndRunsTheChosenItem) {
    load();
    // Three actions change one counter by different amounts, +1, -10 and +100, so its value tells
    // which of them ran.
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
    m_window->grabWindow().save(QStringLiteral("/tmp/uikit3_settings_parts.png"));
    ASSERT_TRUE(click(QStringLiteral("myMenuAnchorButton")));
    ASSERT_TRUE(waitUntil([&] { return !menu->property("menuOpen").toBool(); }));

    ASSERT_TRUE(click(QStringLiteral("myMenuAnchorButton")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("myMenuAnchorItem")) != nullptr; }));
    // The item exists as soon as the menu opens; the pause keeps the click from landing at that
    // very moment.
    spinFor(300);
    ASSERT_TRUE(click(QStringLiteral("myMenuAnchorItem")));
    EXPECT_EQ(anchor->property("deleted").toInt(), 1);
    EXPECT_TRUE(waitUntil([&] { return !menu->property("menuOpen").toBool(); }));

    ASSERT_TRUE(click(QStringLiteral("group2ButtonPrimary")));
    ASSERT_TRUE(click(QStringLiteral("group2ButtonSecondary")));
    // 1 from the menu item, plus 100 from the primary button, minus 10 from the secondary one.
    EXPECT_EQ(anchor->property("deleted").toInt(), 91);
    // The pair sits at the end of its row, the primary button last.
    QQuickItem* primary = item(QStringLiteral("group2ButtonPrimary"));
    QQuickItem* row = item(QStringLiteral("group2Button"));
    // Maps the button's right edge into the row's coordinates; it equals the row's width only if
    // nothing stands after the button.
    EXPECT_EQ(primary->mapToItem(row, QPointF(primary->width(), 0)).x(), row->width());

    // The box flips its own copy at once and reports it; the owner's value wins again
    // when the owner sets it.
    QQuickItem* box = item(QStringLiteral("groupCheckBoxWidget"));
    ASSERT_TRUE(click(QStringLiteral("groupCheckBox")));
    EXPECT_FALSE(box->property("checked").toBool());
    EXPECT_EQ(box->property("reported").toList(), QVariantList{false});
    // The owner's value has been true all along, and setting true again would be no change. Going
    // through false first makes the second assignment count.
    box->setProperty("value", false);
    box->setProperty("value", true);
    EXPECT_TRUE(box->property("checked").toBool());
    EXPECT_EQ(item(QStringLiteral("sideBar"))->width(), 250);
}

TEST_F(SettingsPartsTest, TheWebPageSheetHandsThePageToTheBrowserOnce) {
    QList<QUrl> opened;
    // Records the address in place of starting a browser; returning true reports it as opened.
    UrlOpener::setOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    load();
    QCoro::Task<> shown = showWebView(QStringLiteral("https://plumeo.example/terms"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("myWebViewWidget")) != nullptr; }));
    // The address is handed over when the sheet appears, before anything in it is clicked.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://plumeo.example/terms"))});
    EXPECT_EQ(item(QStringLiteral("myWebViewLink"))->property("text").toString(),
              QStringLiteral("https://plumeo.example/terms"));
    spinFor(100);
    m_window->grabWindow().save(QStringLiteral("/tmp/uikit3_web_view.png"));
    ASSERT_TRUE(click(QStringLiteral("myWebViewClose")));
    // The task ends only after the sheet is closed, so a caller can await it.
    ASSERT_TRUE(waitUntil([&] { return shown.isReady(); }));

    WebPageOpener opener;
    // Addresses with the javascript and file schemes are refused, and the count of 1 below shows
    // that they never reached the opener.
    EXPECT_FALSE(opener.open(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(opener.open(QStringLiteral("file:///etc/passwd")));
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(SettingsPartsTest, CancellingTheFileDialogPicksNothing) {
    load();
    DesktopImagePicker picker;
    QCoro::Task<std::optional<QString>> picking = picker.pickFromGallery();
    QObject* dialog = nullptr;
    // The dialog comes up some time after the task starts, and its host may be found before the
    // picker inside it, so both lookups are repeated on each try.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* host = item(QStringLiteral("imageFileDialog"));
        dialog =
            host ? host->findChild<QObject*>(QStringLiteral("imageFileDialogPicker")) : nullptr;
        return dialog != nullptr;
    }));
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(waitUntil([&] { return picking.isReady(); }));
    // A QCoro task can be moved but not copied. It is ready by now, so waitFor() returns at once.
    EXPECT_FALSE(QCoro::waitFor(std::move(picking)).has_value());
    EXPECT_FALSE(runTask(picker.pickFromCamera()).has_value());

    // Only local file addresses become paths; the https one is dropped.
    EXPECT_EQ(DesktopImagePicker::localPaths(
                  QVariantList{QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")),
                               QUrl(QStringLiteral("https://x/y.png"))}),
              QStringList{QStringLiteral("/tmp/a.png")});
}

}  // namespace
