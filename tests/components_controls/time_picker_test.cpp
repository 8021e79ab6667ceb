/*
 * Drives the time picker sheet through its real QML view and checks the times it hands back.
 * MyTimePicker::showPopup() asks DialogUtils for a dialog, and the host installed by the fixture
 * builds the requested component in the test window. The tests then click items or set wheel
 * indexes in that view, and run the returned task to get the chosen times or nothing. The host has
 * to be set before showPopup() runs, because the tests look into its view straight after that
 * call.
 */
#include <QQmlComponent>
#include <QTest>
#include <QTimeZone>
#include <memory>

#include "components/buttons/my_time_picker.h"
#include "components/theme/theme.h"
#include "components_controls/view_fixture.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "utils/dialog_host.h"
#include "utils/dialog_request.h"
#include "utils/dialog_utils.h"

namespace {

// Shows each requested view in the test window, as the dialog layer does.
class WindowDialogHost : public DialogHost {
public:
    WindowDialogHost(QQmlEngine& engine, QQuickWindow& window)
        : m_engine(engine), m_window(window) {}

    void showToast(ToastKind, const QString&, std::chrono::milliseconds) override {}
    bool isTablet() const override { return false; }

    void openDialog(DialogRequest& request) override {
        lastPlacement = request.placement();
        QQmlComponent component(&m_engine, request.component());
        QVariantMap properties = request.properties();
        properties.insert(QStringLiteral("request"), QVariant::fromValue(&request));
        // The request goes in as an initial property, so the view's bindings can already use it
        // while the component is being created. A root that is not a QQuickItem casts to null and
        // fails the check below.
        view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        // A failed assertion returns from openDialog() only, not from the test, which is why the
        // tests assert on the view again before they use it.
        ASSERT_TRUE(view) << component.errorString().toStdString();
        // This sets the visual parent only; ownership stays with the view pointer. Just the width
        // is imposed, so the height stays the view's own.
        view->setParentItem(m_window.contentItem());
        view->setWidth(m_window.width());
        // The finished signal can arrive while a handler of the view is still running, so the view
        // is released and deleted later from the event loop instead of being destroyed on the
        // spot.
        QObject::connect(&request, &DialogRequest::finished, view.get(),
                         [this] { view.release()->deleteLater(); });
        QCoreApplication::processEvents();
    }

    // Null until a dialog is opened and again once its request has finished.
    std::unique_ptr<QQuickItem> view;
    DialogRequest::Placement lastPlacement = DialogRequest::Placement::Centered;

private:
    QQmlEngine& m_engine;
    QQuickWindow& m_window;
};

class TimePickerTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        m_dialogs = std::make_unique<WindowDialogHost>(engine(), window());
        DialogUtils::setHost(m_dialogs.get());
    }
    void TearDown() override {
        // DialogUtils keeps a plain pointer, so it is cleared before the host is destroyed. The
        // host in turn goes before the window it refers to is closed.
        DialogUtils::setHost(nullptr);
        m_dialogs.reset();
        ViewFixture::TearDown();
    }

    QQuickItem* inView(const char* objectName) const {
        return findItem(m_dialogs->view.get(), QString::fromLatin1(objectName));
    }

    // A fixed zone keeps the expected times independent of the machine's own. It is declared ahead
    // of the two times because members are initialised in declaration order and both use it.
    const QTimeZone m_zone{QByteArrayLiteral("America/Chicago")};
    const QDateTime m_start{QDate(2026, 3, 2), QTime(9, 30), m_zone};
    const QDateTime m_end{QDate(2026, 3, 2), QTime(17, 0), m_zone};
    std::unique_ptr<WindowDialogHost> m_dialogs;
};

TEST_F(TimePickerTest, ChooseWithoutTurningTheWheelGivesTheOpeningTimes) {
    auto task = MyTimePicker::showPopup(m_start, m_end);
    ASSERT_TRUE(m_dialogs->view);
    EXPECT_EQ(m_dialogs->lastPlacement, DialogRequest::Placement::Bottom);
    EXPECT_LE(m_dialogs->view->height(), 420);
    EXPECT_EQ(inView("timePickerStart")->property("text").toString(), "09:30 AM");
    EXPECT_EQ(inView("timePickerEnd")->property("text").toString(), "05:00 PM");
    // The accent colour marks the tab being edited, so the sheet opens on the start time.
    EXPECT_EQ(inView("timePickerStart")->property("color").value<QColor>(),
              theme::colour("accentStrong"));
    EXPECT_EQ(inView("timePickerEnd")->property("color").value<QColor>(),
              theme::colour("textDisabled"));

    clickItem(inView("timePickerChoose"));
    const std::optional<TimePickerResult> result = runTask(std::move(task));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->start, m_start);
    EXPECT_EQ(result->end, m_end);
    // QDateTime's equality compares instants, so 09:30 in Chicago would also equal 15:30 UTC. The
    // zone is therefore checked separately.
    EXPECT_EQ(result->start.timeZone(), m_zone);
}

TEST_F(TimePickerTest, DismissedSheetGivesNothing) {
    auto task = MyTimePicker::showPopup(m_start, m_end);
    ASSERT_TRUE(m_dialogs->view);
    // This is the pointer that openDialog() passed in, read back from the view. The host here
    // draws no barrier, so the tap on it is reported to the request by name.
    QObject* request = m_dialogs->view->property("request").value<QObject*>();
    ASSERT_TRUE(request);
    QMetaObject::invokeMethod(request, "barrierTapped");
    EXPECT_EQ(runTask(std::move(task)), std::nullopt);
}

TEST_F(TimePickerTest, WheelSetsTheTimeOfTheSelectedTab) {
    auto task = MyTimePicker::showPopup(m_start, m_end);
    ASSERT_TRUE(m_dialogs->view);
    // Tab "To": the wheel stands at the end time.
    clickItem(inView("segment1"));
    EXPECT_EQ(inView("timePickerEnd")->property("color").value<QColor>(),
              theme::colour("accentStrong"));
    QQuickItem* hours = inView("timePickerHours");
    QQuickItem* minutes = inView("timePickerMinutes");
    ASSERT_TRUE(hours && minutes);
    EXPECT_EQ(hours->property("currentIndex").toInt(), 4);  // 5 o'clock
    EXPECT_EQ(inView("timePickerMeridiem")->property("currentIndex").toInt(), 1);
    // Hour indexes start at 1 o'clock, so 5 means 6 o'clock, while minute indexes equal the
    // minutes. With the meridiem left at 1 for PM this gives 18:45.
    hours->setProperty("currentIndex", 5);
    minutes->setProperty("currentIndex", 45);
    EXPECT_EQ(inView("timePickerEnd")->property("text").toString(), "06:45 PM");
    // Back on "From" the wheel is rebuilt at the start time.
    clickItem(inView("segment0"));
    // The wheels are looked up again because the earlier pointers belong to the wheel that was
    // replaced. For 09:30 the hour index is 9 - 1 = 8.
    EXPECT_EQ(inView("timePickerHours")->property("currentIndex").toInt(), 8);
    EXPECT_EQ(inView("timePickerMinutes")->property("currentIndex").toInt(), 30);

    clickItem(inView("timePickerChoose"));
    const std::optional<TimePickerResult> result = runTask(std::move(task));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->start, m_start);
    // The end time was edited before the switch back to the other tab, so this also shows that the
    // edit outlives the rebuilt wheel.
    EXPECT_EQ(result->end, QDateTime(QDate(2026, 3, 2), QTime(18, 45), m_zone));
}

TEST_F(TimePickerTest, WithoutADialogHostNothingIsChosen) {
    // With no host to open a view, the task must still complete, and with the same empty result as
    // a dismissed sheet.
    DialogUtils::setHost(nullptr);
    EXPECT_EQ(runTask(MyTimePicker::showPopup(m_start, m_end)), std::nullopt);
}

}  // namespace
