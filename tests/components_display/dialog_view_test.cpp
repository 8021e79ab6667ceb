/*
 * Runs the dialogs, sheets, popovers and toasts of DialogUtils in a loaded window and checks both
 * what they show and what their tasks return. A test loads the window, starts a dialog function,
 * waits for its view, clicks a button or the area outside, and then waits for the task to become
 * ready. Showing and closing are asynchronous, so state is polled with waitUntil() instead of
 * being read right after a call. An empty optional or an invalid QVariant means that the dialog
 * closed without a choice.
 */
#include <gtest/gtest.h>

#include <QQuickItem>

#include "components/theme/theme.h"
#include "components_display/view_fixture.h"
#include "support/wait_until.h"
#include "utils/dialog_utils.h"

namespace {

using namespace std::chrono_literals;

class DialogViewTest : public OverlayViewTest {};

TEST_F(DialogViewTest, BlankMessageShowsTheFallbackUnderNoticeWithOneButton) {
    load();
    // Three spaces count as blank just like an empty string, so the fallback message replaces
    // them.
    QCoro::Task<> task = DialogUtils::showOkDialog(QStringLiteral("   "));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("okDialog")) != nullptr; }));
    EXPECT_EQ(textOf(QStringLiteral("okDialogTitle")), QStringLiteral("Notice"));
    EXPECT_EQ(textOf(QStringLiteral("okDialogMessage")),
              QStringLiteral("Something went wrong. Please try again."));
    EXPECT_TRUE(item(QStringLiteral("okDialogOk"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("okDialogCancel"))->isVisible());

    // The alert closes only through its buttons.
    clickAt(QPointF(5, 795));
    EXPECT_EQ(openDialogs(), 1);
    EXPECT_FALSE(task.isReady());

    ASSERT_TRUE(click(QStringLiteral("okDialogOk")));
    EXPECT_TRUE(waitUntil([&] { return task.isReady(); }));
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(DialogViewTest, ConfirmingButtonClosesTheDialogBeforeItsAction) {
    load();
    // Starting at -1 tells an action that never ran from one that ran with 0 dialogs open.
    int openWhenActionRan = -1;
    OkDialogOptions options;
    options.isCancel = true;
    // The action captures a local by reference, so the test must not end before the dialog's task
    // has completed.
    options.okAction = [&] { openWhenActionRan = openDialogs(); };
    options.titleOK = QStringLiteral("Delete");
    QCoro::Task<> task = DialogUtils::showOkDialog(QStringLiteral("<b>Remove</b> it?"), options);
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("okDialog")) != nullptr; }));
    // Server and user texts are shown as they are, never as markup.
    EXPECT_EQ(textOf(QStringLiteral("okDialogMessage")), QStringLiteral("<b>Remove</b> it?"));
    EXPECT_EQ(item(QStringLiteral("okDialogMessage"))->property("textFormat").toInt(),
              Qt::PlainText);
    QQuickItem* ok = item(QStringLiteral("okDialogOk"));
    QQuickItem* cancel = item(QStringLiteral("okDialogCancel"));
    ASSERT_TRUE(cancel->isVisible());
    // Scene y grows downwards, so the smaller value puts the confirming button above the cancel
    // button.
    EXPECT_LT(ok->mapToScene(QPointF()).y(), cancel->mapToScene(QPointF()).y());

    ASSERT_TRUE(click(QStringLiteral("okDialogOk")));
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
    EXPECT_EQ(openWhenActionRan, 0);
}

TEST_F(DialogViewTest, CancelOnlyCloses) {
    load();
    bool actionRan = false;
    OkDialogOptions options;
    options.isCancel = true;
    options.okAction = [&] { actionRan = true; };
    QCoro::Task<> task = DialogUtils::showOkDialog(QStringLiteral("Sure?"), options);
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("okDialogCancel")) != nullptr; }));
    ASSERT_TRUE(click(QStringLiteral("okDialogCancel")));
    // Cancelling still completes the task. The plain Task<> carries no result, so the flag is the
    // way to tell that the action was skipped.
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
    EXPECT_FALSE(actionRan);
}

// One way of closing the archive dialog: the layout, what is pressed and the answer it must give.
// The answer has three states: true to archive, false for cancel and nullopt for a tap outside.
struct ChoiceCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    bool tablet;
    const char* press;  // objectName to click, or empty for a tap on the barrier
    std::optional<bool> expected;
};

class ArchiveConfirmTest : public OverlayViewTest,
                           public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ArchiveConfirmTest, ReturnsTheChoice) {
    const ChoiceCase& c = GetParam();
    // The shortest side is 800 for the tablet case and 400 for the phone case.
    load(c.tablet ? QSize(1280, 800) : QSize(400, 800));
    QCoro::Task<std::optional<bool>> task =
        DialogUtils::dialogConfirmArchive(QStringLiteral("Ann Lee"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    // A tablet shows a card whose question includes the person's name, while a phone shows an
    // action sheet with a fixed title. The two have different object names, which is why the cases
    // name their own buttons.
    if (c.tablet) {
        EXPECT_EQ(textOf(QStringLiteral("confirmQuestion")),
                  QStringLiteral("Are you sure you want to archive Ann Lee?"));
    } else {
        EXPECT_EQ(textOf(QStringLiteral("actionSheetTitle")),
                  QStringLiteral("Archive Staff Member?"));
    }
    if (QString::fromLatin1(c.press).isEmpty()) {
        // The top left corner lies outside both the card and the sheet, so the tap reaches the
        // barrier.
        clickAt(QPointF(3, 3));
    } else {
        ASSERT_TRUE(click(QString::fromLatin1(c.press)));
    }
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
    // The task is already finished here, so this just takes out its result. waitFor() consumes the
    // task, hence the move.
    EXPECT_EQ(QCoro::waitFor(std::move(task)), c.expected);
    // The closing is waited for separately, since the task may be ready before the dialog has left
    // the overlay.
    EXPECT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ArchiveConfirmTest,
    ::testing::Values(ChoiceCase{"TabletArchive", true, "confirmOk", true},
                      ChoiceCase{"TabletCancel", true, "confirmCancel", false},
                      ChoiceCase{"TabletOutside", true, "", std::nullopt},
                      ChoiceCase{"PhoneArchive", false, "actionSheetAction", true},
                      ChoiceCase{"PhoneCancel", false, "actionSheetCancel", false},
                      ChoiceCase{"PhoneOutside", false, "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogViewTest, UnArchiveOnAPhoneIsTrueOnlyForActivate) {
    load(QSize(400, 800));
    QCoro::Task<std::optional<bool>> activate = DialogUtils::dialogConfirmUnArchive();
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("actionSheetAction")) != nullptr; }));
    EXPECT_EQ(item(QStringLiteral("actionSheetAction"))->property("text").toString(),
              QStringLiteral("Activate"));
    ASSERT_TRUE(click(QStringLiteral("actionSheetAction")));
    ASSERT_TRUE(waitUntil([&] { return activate.isReady(); }));
    EXPECT_EQ(QCoro::waitFor(std::move(activate)), std::optional<bool>(true));

    QCoro::Task<std::optional<bool>> cancel = DialogUtils::dialogConfirmUnArchive();
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    ASSERT_TRUE(click(QStringLiteral("actionSheetCancel")));
    ASSERT_TRUE(waitUntil([&] { return cancel.isReady(); }));
    // Cancel is an explicit false, which callers can tell from the nullopt of a dismissed dialog.
    EXPECT_EQ(QCoro::waitFor(std::move(cancel)), std::optional<bool>(false));
}

TEST_F(DialogViewTest, ActionSheetWithoutCancelButtonClosesWithNone) {
    load(QSize(400, 800));
    QCoro::Task<QVariant> task =
        DialogUtils::showActionSheet({SheetAction{QStringLiteral("Call"), 7}});
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    ASSERT_TRUE(click(QStringLiteral("actionSheetCancel")));
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
    EXPECT_FALSE(QCoro::waitFor(std::move(task)).isValid());
}

TEST_F(DialogViewTest, PopoverIsTransparentAndReportsItsCloseOnce) {
    load();
    QQuickItem* anchor = item(QStringLiteral("underneath"));
    ASSERT_NE(anchor, nullptr);
    int pops = 0;
    PopoverOptions options;
    // Counts calls instead of setting a flag, so that a close reported twice would be noticed.
    options.onPop = [&] { ++pops; };
    QCoro::Task<QVariant> task = DialogUtils::showPopoverView(
        anchor, QUrl(QStringLiteral("qrc:/qt/qml/Plumeo/components/dialogs/AppLoading.qml")), 100,
        200, options);
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    QQuickItem* barrier = item(QStringLiteral("dialogBarrier"));
    ASSERT_NE(barrier, nullptr);
    // The barrier is fully transparent but still present: it is what catches the tap outside
    // further down.
    EXPECT_EQ(barrier->property("color").value<QColor>().alpha(), 0);
    QQuickItem* frame = item(QStringLiteral("popoverFrame"));
    ASSERT_NE(frame, nullptr);
    // Right below the anchor, centred on it and kept inside the window, off its edge.
    const QPointF at = frame->mapToScene(QPointF());
    EXPECT_DOUBLE_EQ(at.y(), 50);
    // Centring a frame 200 wide on this anchor would put it too far left, so x is held at the
    // margin of 8. The frame then spans 8 to 208.
    EXPECT_DOUBLE_EQ(at.x(), 8);
    EXPECT_DOUBLE_EQ(frame->width(), 200);

    // At x = 900 the tap is far to the right of the frame, so it closes the popover without a
    // value.
    clickAt(QPointF(900, 600));
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
    EXPECT_FALSE(QCoro::waitFor(std::move(task)).isValid());
    EXPECT_EQ(pops, 1);
}

TEST_F(DialogViewTest, CustomDialogClosesWithNoneOnABarrierTap) {
    load();
    QCoro::Task<QVariant> task = DialogUtils::showMyDiaLog(
        QUrl(QStringLiteral("qrc:/qt/qml/Plumeo/components/dialogs/ConfirmCardDialog.qml")),
        {{QStringLiteral("heading"), QStringLiteral("Custom")}});
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    EXPECT_EQ(textOf(QStringLiteral("confirmHeading")), QStringLiteral("Custom"));
    // A tap on the dialog's own surface, between its controls, is not a tap outside it.
    QQuickItem* heading = item(QStringLiteral("confirmHeading"));
    // Click positions are in window coordinates, so the middle of the heading is mapped from the
    // item to the scene first.
    clickAt(heading->mapToScene(QPointF(heading->width() / 2, heading->height() / 2)));
    EXPECT_EQ(openDialogs(), 1);
    EXPECT_FALSE(task.isReady());
    clickAt(QPointF(3, 3));
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
    EXPECT_FALSE(QCoro::waitFor(std::move(task)).isValid());
}

TEST_F(DialogViewTest, ToastsShowOneAfterAnother) {
    load();
    DialogUtils::showFailedToast(QStringLiteral("first <i>failure</i>"), 150ms);
    // Requested while the first toast is still due, so it has to wait its turn and must not
    // replace it.
    DialogUtils::showSuccessToast(QStringLiteral("second"), 150ms);
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("toast"))->isVisible(); }));
    EXPECT_EQ(textOf(QStringLiteral("toastText")), QStringLiteral("first <i>failure</i>"));
    EXPECT_EQ(item(QStringLiteral("toast"))->property("color").value<QColor>(),
              theme::colour("toastError"));
    // Both messages appear in the same toast item, so the wait is for the changed text rather than
    // for the item to show up.
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("toastText")) == "second"; }));
    EXPECT_EQ(item(QStringLiteral("toast"))->property("color").value<QColor>(),
              theme::colour("toastSuccess"));
    EXPECT_TRUE(waitUntil([&] { return !item(QStringLiteral("toast"))->isVisible(); }));
}

// Uses no fixture, so there is no window or overlay. Clearing the host first removes one that an
// earlier test may have set.
TEST(DialogUtilsWithoutHost, CompletesAtOnceWithNone) {
    DialogUtils::setHost(nullptr);
    QCoro::Task<std::optional<bool>> task = DialogUtils::dialogConfirmUnArchive();
    // Checked without running the event loop: the task must be complete when the call returns, or
    // a caller without a host would wait forever.
    ASSERT_TRUE(task.isReady());
    EXPECT_EQ(QCoro::waitFor(std::move(task)), std::nullopt);
    // There is no result to compare here; the call simply has to return with no host to show the
    // toast.
    DialogUtils::showToast(QStringLiteral("dropped"));
}

}  // namespace
