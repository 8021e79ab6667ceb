/*
 * Drives the appointment detail sheet in the running app against a local backend that records
 * requests, so a step can be checked by the text on the QML items and by the request that went
 * out. The tests start at a phone size (390 x 844) or a tablet size (1280 x 800) and wait for
 * loaded text before they act, because the sheet opens ahead of its data. Besides the calendar's
 * way in, the same detail view is reached from the customer history and from the calendar side
 * panel. A click that follows closely on another is held back with pause().
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QJsonArray>
#include <QStyleHints>
#include <QTest>

#include <QQmlComponent>
#include <QQmlEngine>
#include "constants/data_constants.h"

#include "routes/app_navigator.h"
#include "routes/navigation_state_ext.h"
#include "screens/appointment_detail/appointment_detail_model.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/widgets/calendar_side_panel.h"
#include "support/announcement_recorder.h"
#include "support/backend_fixture.h"
#include "support/qml_finder.h"
#include "support/running_app_fixture.h"
#include "support/wait_until.h"

namespace {

// The sheet tests wait for this booking to read "Confirmed" first, so the seed data has to keep it
// in that status.
const QString kGroup = QStringLiteral("grp-39");

class DetailView : public CustomerApp {
protected:
    // The starter is static and would outlast the test, so it is emptied before the base class
    // takes the app down.
    void TearDown() override {
        AppointmentDetailModel::setPosStarter({});
        CustomerApp::TearDown();
    }
    // Opens the detail sheet the way the calendar does, with the light copy it keeps.
    void openDetail(const QString& groupId) {
        // Only the id and the lite flag are filled in, so the date, customer name and source that
        // tests read later do not come from this copy but from what the sheet loads.
        AppointmentModel lite;
        lite.appointmentId = groupId;
        lite.isLite = true;
        NavigationStateExt::showCupertinoModalNamed(
            navigator(), QStringLiteral("/detail_appointment"),
            QVariantMap{{QStringLiteral("apt"), QVariant::fromValue(lite)}});
    }
    // Gives an empty string when the item does not turn up, so a comparison inside waitUntil is
    // false and gets tried again instead of reading through a null pointer.
    QString textOf(const QString& name) const {
        QQuickItem* found = waitItem(name);
        return found ? found->property("text").toString() : QString();
    }
    // Runs events for 20 ms longer than the platform's double-click interval, so the next click
    // counts as a new single click. With an interval of 400 ms this takes 420 ms.
    void pause() const { spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20); }
};

TEST_F(DetailView, CheckInFromTheSheetThenTheActivityShowsIt) {
    start(QStringLiteral("Admin"), QSize(390, 844));
    openDetail(kGroup);
    ASSERT_TRUE(waitUntil([&] { return textOf("detailStatusLabel") == "Confirmed"; }));
    // The inner lookup gets a short limit of 100 so that the outer wait can poll again while the
    // name is still missing or empty.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* card = waitItem("customerInfoName", 100);
        return card && !card->property("text").toString().isEmpty();
    }));
    EXPECT_TRUE(textOf("detailDate").startsWith("On "));
    EXPECT_TRUE(textOf("detailTime").startsWith("At "));
    savePng("detail_phone_confirmed");

    EXPECT_EQ(textOf("detailQuickActionText"), "CHECK-IN");
    {
        // The new status is spoken where the focus is.
        AnnouncementRecorder spoken(item("detailStatusAnnouncement"));
        // The recorder above has to exist before this click, or the announcement could pass
        // unheard.
        ASSERT_TRUE(click("detailQuickAction"));
        ASSERT_TRUE(waitUntil([&] { return textOf("detailStatusLabel") == "Check-in"; }));
        // The label and the request are waited for separately, so the test does not depend on
        // which of them comes first. The quick action then has to offer the step after check-in.
        ASSERT_TRUE(waitUntil([&] { return !requestsTo("PUT", kGroup + "/status").isEmpty(); }));
        ASSERT_TRUE(waitUntil([&] { return textOf("detailQuickActionText") == "IN SERVICE"; }));
        // The whole list is compared, so an announcement made twice fails just like a missing one.
        EXPECT_EQ(spoken.announcements(), QStringList{"Status Check-in"});
    }
    EXPECT_TRUE(failedToasts().isEmpty());

    pause();
    ASSERT_TRUE(click("aptHistorySeeMore"));
    ASSERT_TRUE(waitUntil([&] { return waitItem("aptActivityText", 100) != nullptr; }));
    EXPECT_TRUE(textOf("aptActivityText").contains("owner@plumeo.test"));
    // Exactly one read of the trail is allowed by the time the activity text is showing.
    EXPECT_EQ(requestsTo("GET", "/audit/trail/appointment/" + kGroup).size(), 1);
    savePng("detail_phone_checked_in");

    // The menu marks the current status; choosing "No-show" hides the quick action.
    pause();
    ASSERT_TRUE(click("detailStatusButton"));
    ASSERT_NE(waitItem("detailStatusItem4"), nullptr);
    // The row of the current status is told apart by its color: anything but white counts as
    // marked.
    EXPECT_TRUE(waitItem("detailStatusItem1")->property("color").value<QColor>() !=
                QColor(Qt::white));
    // Escape closes only the menu; the booking stays open.
    const auto* sheet = navigator().sheet();
    // The entry may be destroyed or merely hidden when the menu closes. QPointer turns null on
    // destruction, so the wait below accepts both cases without touching a deleted item.
    QPointer<QQuickItem> entry = waitItem("detailStatusItem4");
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !entry || !entry->isVisible(); }));
    // A sheet that closes by mistake may need a moment to go, so events run a little longer before
    // the same sheet is expected to be there.
    spinFor(100);
    EXPECT_EQ(navigator().sheet(), sheet);
    EXPECT_EQ(textOf("detailStatusLabel"), "Check-in");
    pause();
    ASSERT_TRUE(click("detailStatusButton"));
    ASSERT_NE(waitItem("detailStatusItem4"), nullptr);
    ASSERT_TRUE(click("detailStatusItem4"));
    ASSERT_TRUE(waitUntil([&] { return textOf("detailStatusLabel") == "No-show"; }));
    // Success here means a lookup that finds nothing, and such a lookup uses up its whole limit.
    // The limit of 20 keeps the polls quick.
    ASSERT_TRUE(waitUntil([&] { return waitItem("detailQuickAction", 20) == nullptr; }));
    // The check-in request went to the same path earlier, so the newest request has to be read to
    // see the No-show value.
    EXPECT_EQ(BackendFixture::bodyJson(requestsTo("PUT", kGroup + "/status").last())
                  .toObject()
                  .value("status")
                  .toString(),
              "NO_SHOW");
}

// A booking made on the booking site with no activity yet: its source reads as a label and
// "See more..." says there is nothing, instead of a blank area.
TEST_F(DetailView, ABookingWithoutActivitySaysSoAndNamesItsSource) {
    start(QStringLiteral("Admin"), QSize(390, 844));
    auto& appointments = m_server->store().collection(QStringLiteral("appointments"));
    for (qsizetype i = 0; i < appointments.size(); ++i) {
        // This is a copy of the stored object, so the change reaches the store only through
        // replace() below.
        QJsonObject apt = appointments.at(i).toObject();
        if (apt.value("appointmentId") == kGroup) {
            apt.insert("appointmentSource", "BOOKING_SITE");
            appointments.replace(i, apt);
        }
    }
    QJsonArray& audit = m_server->store().collection(QStringLiteral("auditTrail"));
    // Walks backwards because removeAt() moves the later entries down by one. With matches at 3
    // and 4, removing 4 leaves 3 in place; going forwards, removing 3 would move the other match
    // to 3 and the loop would step over it.
    for (qsizetype i = audit.size() - 1; i >= 0; --i) {
        if (audit.at(i).toObject().value("resource_id") == kGroup) {
            audit.removeAt(i);
        }
    }
    // Opened after the store was edited, so the load sees the changed source and the emptied
    // trail.
    openDetail(kGroup);
    ASSERT_TRUE(waitUntil([&] { return textOf("detailStatusLabel") == "Confirmed"; }));
    EXPECT_TRUE(waitUntil([&] { return textOf("aptInfoSource") == "Created from Booking Site"; }))
        << textOf("aptInfoSource").toStdString();
    pause();
    ASSERT_TRUE(click("aptHistorySeeMore"));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* empty = waitItem("aptActivityEmpty", 100);
        return empty && empty->isVisible();
    }));
    EXPECT_EQ(textOf("aptActivityEmpty"), "No activity yet");
    EXPECT_EQ(waitItem("aptActivityRow", 20), nullptr);
}

TEST_F(DetailView, DeletePassesThePasscodeThenAsksBeforeItDeletes) {
    start(QStringLiteral("Admin"), QSize(1280, 800));
    // The flag is set both here and in the metadata inside shopData, so the two agree whichever
    // one is read. value_or keeps metadata that is already there and starts from a default one
    // otherwise.
    DataConstants::shopMetdata.isPasscodeEnabled = true;
    ShopMetadataModel metadata = DataConstants::shopData.metadata.value_or(ShopMetadataModel{});
    metadata.isPasscodeEnabled = true;
    DataConstants::shopData.metadata = metadata;
    // A failing ASSERT leaves only this lambda, which must return void for it. The test body then
    // carries on to its own next assertion.
    const auto enterPasscode = [&](const QString& digits) {
        ASSERT_NE(waitItem("passcodeCard"), nullptr);
        for (const QChar d : digits) {
            // "1111" presses the same key four times, and without a pause two presses could be
            // taken as a double click.
            pause();
            ASSERT_TRUE(click(QStringLiteral("passcodeKey_") + d));
        }
        // Waits until the passcode card has gone, so that the next lookup and click are not made
        // while it still covers the question.
        ASSERT_TRUE(waitUntil([&] { return navigator().transparentRouteCount() == 0; }));
    };
    openDetail(kGroup);
    ASSERT_TRUE(waitUntil([&] { return textOf("detailStatusLabel") == "Confirmed"; }));
    savePng("detail_tablet_sheet");

    // "Cancel" on the question deletes nothing.
    ASSERT_TRUE(click("detailDelete"));
    enterPasscode(QStringLiteral("1111"));
    ASSERT_NE(waitItem("okDialogMessage"), nullptr);
    EXPECT_EQ(textOf("okDialogTitle"), "Are you sure?");
    EXPECT_EQ(textOf("okDialogMessage"), "You won't be able to revert this!");
    savePng("detail_tablet_delete_question");
    ASSERT_TRUE(click("okDialogCancel"));
    ASSERT_TRUE(waitUntil([&] { return waitItem("okDialogMessage", 50) == nullptr; }));
    EXPECT_TRUE(requestsTo("DELETE", "/scheduling").isEmpty());

    pause();
    ASSERT_TRUE(click("detailDelete"));
    enterPasscode(QStringLiteral("1111"));
    ASSERT_NE(waitItem("okDialogOk"), nullptr);
    ASSERT_TRUE(click("okDialogOk"));
    ASSERT_TRUE(waitUntil([&] { return navigator().sheet() == nullptr; }));
    // ASSERT rather than EXPECT, because first() below needs a list that is not empty.
    ASSERT_EQ(requestsTo("DELETE", "/scheduling").size(), 1);
    EXPECT_EQ(BackendFixture::bodyJson(requestsTo("DELETE", "/scheduling").first())
                  .toObject()
                  .value("id")
                  .toString(),
              kGroup);
    // Two presses of delete make two permission checks; the one that ended in "Cancel" counts too.
    EXPECT_EQ(requestsTo("GET", "/permissions/check").size(), 2);
    EXPECT_TRUE(failedToasts().isEmpty());
}

}  // namespace

namespace {

// The entry's detail opens on top of the history sheet, so closing it has to bring the history
// back with its first page read again.
TEST_F(DetailView, HistoryToItsEndThenAnEntryAndBack) {
    start(QStringLiteral("Admin"), QSize(390, 844));
    NavigationStateExt::showCupertinoModalNamed(navigator(), QStringLiteral("/appointmentHistory"),
                                                QStringLiteral("cust-11"));
    ASSERT_NE(waitItem("historyEntry0"), nullptr);
    auto* list = qobject_cast<QQuickItem*>(waitItem("historyList"));
    ASSERT_NE(list, nullptr);
    // Scrolled to the end, the list asks for the next page until the last one.
    ASSERT_TRUE(waitUntil([&] {
        // The jump is repeated on each poll, because one made before the rows are laid out may
        // lead nowhere.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        return requestsTo("GET", "/appointments/customer/cust-11").size() >= 2;
    }));
    savePng("history_phone");
    // The top of a list view's content is at originY, which need not be 0. Entry 0 has to be back
    // in view before it can be clicked.
    list->setProperty("contentY", list->property("originY"));
    pause();
    ASSERT_TRUE(click("historyEntry0"));
    ASSERT_NE(waitItem("appointmentDetailScreen"), nullptr);
    // Opened from the history, the detail offers no delete button and no customer view. The limit
    // of 200 gives them time to appear if they were wrongly created.
    EXPECT_EQ(waitItem("detailDelete", 200), nullptr);
    EXPECT_EQ(waitItem("customerInfoView", 200), nullptr);
    pause();
    // Scrolling may have asked for two pages or more, so the test fixes the count now and expects
    // one request on top of it.
    const qsizetype asked = requestsTo("GET", "/appointments/customer/cust-11").size();
    ASSERT_TRUE(click("detailClose"));
    ASSERT_TRUE(waitUntil([&] { return waitItem("appointmentDetailScreen", 50) == nullptr; }));
    ASSERT_TRUE(waitUntil(
        [&] { return requestsTo("GET", "/appointments/customer/cust-11").size() == asked + 1; }));
    EXPECT_EQ(
        requestsTo("GET", "/appointments/customer/cust-11").last().query.queryItemValue("page"),
        "0");
    EXPECT_NE(navigator().sheet(), nullptr);
}

}  // namespace

namespace {

TEST_F(DetailView, TheSidePanelHostsTheDetailAndHandsCheckoutToTheSelection) {
    start(QStringLiteral("Admin"), QSize(1280, 800));
    // Declared before the panel it is attached to: locals are destroyed in reverse order, so the
    // cubit outlives the panel.
    ModifyAptCubit modify;
    CalendarSidePanel panel;
    panel.attach(&modify, nullptr);
    AppointmentModel lite;
    lite.appointmentId = QStringLiteral("grp-37");  // today's booking in service
    lite.id = QStringLiteral("apt-37");
    lite.isLite = true;
    lite.status = BookingStatus::IN_SERVICE;
    modify.selectAppointment(lite, {});
    ASSERT_EQ(panel.content().kind, SidePanelContent::Kind::Detail);

    QQmlComponent component(qmlEngine(&window()));
    // The page starts as null, which leaves the Loader's source empty until the property is set.
    // Once loaded, the item receives the page as its route. The URL given below serves as the base
    // address of the inline text, so no such file has to exist.
    component.setData(
        "import QtQuick\nItem { property var page: null; width: 350; height: 800;"
        " Loader { objectName: 'panelLoader'; anchors.fill: parent; source: page ? page.pageUrl : "
        "'';"
        " onLoaded: item.route = page } }",
        QUrl(QStringLiteral("file:///panel.qml")));
    // The unique_ptr owns the item. setParentItem() below sets the visual parent only and hands
    // over no ownership.
    std::unique_ptr<QQuickItem> host(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(host) << component.errorString().toStdString();
    host->setProperty("page", QVariant::fromValue(panel.page()));
    host->setParentItem(window().contentItem());
    // Raised above the app's own content so that clicks land on the panel.
    host->setZ(1000);
    ASSERT_TRUE(waitUntil([&] { return textOf("detailQuickActionText") == "CHECK OUT"; }));
    savePng("detail_panel_in_service");

    ASSERT_TRUE(click("detailQuickAction"));
    ASSERT_TRUE(
        waitUntil([&] { return panel.content().kind == SidePanelContent::Kind::Checkout; }));
    // Checking out from the panel changes the selection's state, and the panel's content follows
    // it. No status request is sent at this point.
    EXPECT_EQ(modify.state().kind, ModifyAptState::Kind::CheckoutAptState);
    EXPECT_TRUE(requestsTo("PUT", "/status").isEmpty());
    // Empties the Loader while the panel and its page still exist, before the locals are
    // destroyed.
    host->setProperty("page", QVariant());
}

TEST_F(DetailView, OnATabletTheSheetKeepsEachLabelNearItsValue) {
    // The sheet spans the window; its rows keep to the forms' column of at most 720.
    start(QStringLiteral("Admin"), QSize(1280, 800));
    openDetail(kGroup);
    ASSERT_TRUE(waitUntil([&] { return textOf("detailStatusLabel") == "Confirmed"; }));
    QQuickItem* date = waitItem("detailDate");
    QQuickItem* time = waitItem("detailTime");
    ASSERT_TRUE(date && time);
    // The left edge of the date and the right edge of the time, both in scene coordinates, bound
    // the row. A full column of 720 centred in 1280 runs from 280 to 1000, and its middle is 640.
    const qreal left = date->mapToScene(QPointF(0, 0)).x();
    const qreal right = time->mapToScene(QPointF(time->width(), 0)).x();
    EXPECT_LE(right - left, 720.0);
    // The column is centred in the window.
    EXPECT_NEAR(left + (right - left) / 2, 640.0, 20.0);
    savePng("detail_tablet_sheet");
}

}  // namespace
