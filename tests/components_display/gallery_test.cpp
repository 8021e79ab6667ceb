/*
 * Grabs windows full of components and writes them out as PNG files. The page test loads one QML
 * string through WindowFixture; the overlay tests load a window through OverlayViewTest and raise
 * dialogs, a toast and the loading layer over it. All of them end in save(), so a test fails when
 * a load, a dialog count, a click or a write fails, not when a picture looks different. Each
 * dialog is waited for, grabbed and then cancelled before the next step.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include "components_display/view_fixture.h"
#include "support/wait_until.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

// Renders every component on one page, and the overlays over it, to PNG files in the
// folder PLUMEO_GALLERY_DIR names; skipped without it. For looking at, not comparing.
namespace {

// The left column ends at 16 + 560 = 576 and the right one starts at 620, so wider items on the
// left would run into the right column. The first )" inside the text would end the raw string, so
// no QML string here may finish with a closing parenthesis. The first review text has about 170
// characters, enough to pass its trimLength of 150 and show the link.
const char* const kGallery = R"(
import QtQuick
import Plumeo

Window {
    width: 1200; height: 900; visible: true; color: Theme.background

    Column {
        x: 16; y: 16; spacing: 12; width: 560
        MyAppBar { width: 560; title: "Business profile"; bottomLine: true }
        AppHeader { width: 560; title: "New appointment"; linkText: "Walk-in customer" }
        DialogBar { width: 560; title: "Choose Staff" }
        Row {
            spacing: 12
            AppAvatar { size: 48; avatar: "" }
            AppAvatar { size: 48; avatar: ""; backgroundColor: "#1DA1F2"
                        fallback: Component { Text { text: "AL"; color: "white"; font: AppTextStyles.poppinsW600(16) } } }
            AvatarDefault {}
            AppImage { asset: "assets/icons/ic_calendar.svg"; imageHeight: 32; tint: "#1DA1F2" }
            AppImage { asset: "assets/icons/ic_bin.svg"; imageHeight: 32; tint: "#F05B72" }
            AppImage { asset: "assets/icons/ic_confirmed.svg"; imageHeight: 32; tint: "#4CAF50" }
            AppInternetImage { width: 48; height: 48; url: ""
                               errorView: Component { Rectangle { color: "#E5E5E5"; radius: 8 } } }
        }
        HightLightText { text: "Anna Banana"; query: "an"; fontSize: 16 }
        HightLightText { text: "(555) 123-4567"; query: "55"; phone: true }
        AppReadMoreText { width: 560; trimLength: 150
            text: "The staff were lovely and my nails look great. I booked online in a minute, was greeted on time, and the shop was clean and calm. I will be back next month with my sister." }
        AppReadMoreText { width: 560; trimMode: AppReadMoreText.TrimMode.Line; trimLines: 2
            text: "Line mode: a long reply that needs more than two lines at this width is cut where the link still fits at the end of the second line, so the reader sees exactly two lines and the link." }
        Text { text: "Poppins 400 · " + "Montserrat 500 · Be Vietnam Pro 500"; font: AppTextStyles.poppinsW400(14) }
        Row { spacing: 16
            Text { text: "Poppins italic"; font: AppTextStyles.poppinsW300(14); color: "#433B54" }
            Text { text: "Poppins 700"; font: AppTextStyles.poppinsW700(14) }
            Text { text: "Montserrat"; font: AppTextStyles.montserratW500(14); color: "#433B54" }
            Text { text: "Be Vietnam Pro"; font: AppTextStyles.beW500() }
        }
        SeparatedRow {
            separator: Component { Rectangle { width: 1; height: 16; color: "#DDDDDD" } }
            Text { text: " Staff "; font: AppTextStyles.poppinsW500(14) }
            Text { text: " Services "; font: AppTextStyles.poppinsW500(14) }
            Text { text: " Hours "; font: AppTextStyles.poppinsW500(14) }
        }
        Row { spacing: 12
            DialogButton { text: "Cancel" }
            DialogButton { text: "Archive"; isActive: true }
        }
        MyExpansionTile { width: 560; initiallyExpanded: true
            title: Component { Text { text: "Hair"; font: AppTextStyles.poppinsW700(20) } }
            Text { text: "Cut and style"; font: AppTextStyles.poppinsW400(14) }
        }
        MyAnimationContainer { width: 560; initiallyExpanded: true; color: "white"; padding: 8
            title: Component { Text { text: "Opening hours"; font: AppTextStyles.poppinsW600(14) } }
            body: Component { Text { text: "Mon-Fri 9:00 - 18:00"; font: AppTextStyles.poppinsW400(14) } }
        }
    }

    Column {
        x: 620; y: 16; spacing: 16
        Rectangle { width: 400; height: 60; color: "white"
            DottedDecoration { anchors.fill: parent; shape: DottedDecoration.Line
                               color: "#DDDDDD"; dash: [2, 3]; strokeWidth: 1 } }
        Rectangle { width: 178; height: 116; color: "white"; radius: 8
            DottedDecoration { anchors.fill: parent; shape: DottedDecoration.Box; radius: 8
                               color: "#D1D5DB"; dash: [5, 7]; strokeWidth: 2 }
            AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_add.svg"; imageHeight: 28; tint: "#A4ACBA" } }
        DottedDecoration { width: 80; height: 80; shape: DottedDecoration.Circle; color: "#1DA1F2"; dash: [4, 4]; strokeWidth: 2 }
        Row { spacing: 16
            AppLoading {}
            AppLoadingDot { color: "white" }
        }
        Item { width: 500; height: 300; clip: true
            BaseDialog { title: "Choose Customer"
                Text { x: 16; y: 8; text: "List of customers"; font: AppTextStyles.poppinsW400(14) } } }
    }
}
)";

// An unset variable and an empty one both give an empty string, which the tests take as the sign
// to skip.
QString galleryDir() {
    return qEnvironmentVariable("PLUMEO_GALLERY_DIR");
}

// The folder has to exist already: QImage::save does not create it and returns false, which fails
// the caller's check. The .png ending of the name picks the file format.
bool save(QQuickWindow* window, const QString& name) {
    // qWait keeps the event loop running for 300 ms, so bindings, loads and opening animations can
    // move on before the grab; a plain sleep would freeze them.
    QTest::qWait(300);
    const QImage shot = window->grabWindow();
    return shot.save(QDir(galleryDir()).filePath(name));
}

// WindowFixture brings loadWindow() and m_window, the ::testing::Test base brings what TEST_F
// needs.
class Gallery : public ::testing::Test, public WindowFixture {};

TEST_F(Gallery, ComponentsPage) {
    // GTEST_SKIP returns from the function it stands in, so this check is repeated in each test
    // body; in a helper it would leave only the helper. It comes before the load, so a skipped run
    // opens no window.
    if (galleryDir().isEmpty()) {
        GTEST_SKIP() << "PLUMEO_GALLERY_DIR not set";
    }
    // An assertion, because save() uses m_window without checking it. The size is the same as the
    // one the QML window gives itself.
    ASSERT_TRUE(loadWindow(kGallery, QSize(1200, 900)));
    EXPECT_TRUE(save(m_window, QStringLiteral("uikit-gallery.png")));
}

class GalleryOverlays : public OverlayViewTest {};

// Takes four pictures in one window: the alert with a toast, the archive question, the spinner and
// the dots.
TEST_F(GalleryOverlays, DialogsAndLoading) {
    if (galleryDir().isEmpty()) {
        GTEST_SKIP() << "PLUMEO_GALLERY_DIR not set";
    }
    // At this width the archive question is expected to have a confirmCancel item; at the 400
    // pixels of PhoneActionSheet the same call is expected to give actionSheetCancel instead.
    load(QSize(1000, 700));
    OkDialogOptions options;
    options.isCancel = true;
    // The task is held but not waited for, since this test itself has to go on and cancel the
    // dialog below.
    QCoro::Task<> alert =
        DialogUtils::showOkDialog(QStringLiteral("Delete this service?"), options);
    // Raised while the alert is up, so one picture holds both. The count awaited next is still
    // one: a toast must not count as an open dialog.
    DialogUtils::showFailedToast(QStringLiteral("You don't have permission"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    EXPECT_TRUE(save(m_window, QStringLiteral("uikit-alert.png")));
    ASSERT_TRUE(click(QStringLiteral("okDialogCancel")));

    QCoro::Task<std::optional<bool>> archive =
        DialogUtils::dialogConfirmArchive(QStringLiteral("Ann Lee"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    EXPECT_TRUE(save(m_window, QStringLiteral("uikit-archive.png")));
    ASSERT_TRUE(click(QStringLiteral("confirmCancel")));

    // No dismiss stands between the two calls: the dots replace the spinner in the same layer, and
    // the single dismiss at the end clears it. The saves are EXPECT checks, so a failed write
    // still reaches that dismiss and the shared AnimationLoading instance is not left showing.
    AnimationLoading::show();
    EXPECT_TRUE(save(m_window, QStringLiteral("uikit-spinner.png")));
    AnimationLoading::showDotLoading();
    EXPECT_TRUE(save(m_window, QStringLiteral("uikit-loading.png")));
    AnimationLoading::dismiss();
}

// The narrow counterpart of the archive step above, in its own test because it needs a window of
// another size from the start.
TEST_F(GalleryOverlays, PhoneActionSheet) {
    if (galleryDir().isEmpty()) {
        GTEST_SKIP() << "PLUMEO_GALLERY_DIR not set";
    }
    load(QSize(400, 760));
    QCoro::Task<std::optional<bool>> archive =
        DialogUtils::dialogConfirmArchive(QStringLiteral("Ann Lee"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    EXPECT_TRUE(save(m_window, QStringLiteral("uikit-sheet.png")));
    ASSERT_TRUE(click(QStringLiteral("actionSheetCancel")));
}

}  // namespace
