/*
 * Drives the appointment and block-time forms as real QML pages, from the route's arguments to the
 * request that a save sends. Each test loads the window, lets show() build the page from the route
 * table, and takes the cubit or controller from the page's holder. From there it acts on items
 * found by name and polls with waitUntil, because dialogs and answers arrive while the event loop
 * runs. Outcomes are read from the items, from the cubit or controller, and from the requests the
 * fixture recorded.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlProperty>

#include "constants/data_constants.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "screens/create_appointment/cubit/create_appointment_cubit.h"
#include "screens/create_block_time/create_block_time_controller.h"
#include "support/booking_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

// The first and full names differ, so a check on a label can tell which of the two is shown.
StaffModel mia() {
    StaffModel staff;
    staff.id = QStringLiteral("staff-1");
    staff.firstName = QStringLiteral("Mia");
    staff.fullName = QStringLiteral("Mia Nguyen");
    return staff;
}

class BookingScreen : public BookingFixture {
protected:
    void TearDown() override {
        // The view goes first because its route property holds a plain pointer to the page that
        // m_page owns. Both go before the base class tears down.
        m_view.reset();
        m_page.reset();
        BookingFixture::TearDown();
    }
    // The page of a route built by the route table, shown in the window's content.
    void show(const QString& name, const QVariant& argument) {
        m_page = RoutesManager::generateRoute({name, argument});
        ASSERT_NE(m_page, nullptr);
        m_view = createFile(m_page->pageUrl(),
                            {{QStringLiteral("route"), QVariant::fromValue(m_page.get())}});
        ASSERT_NE(m_view, nullptr);
    }
    std::unique_ptr<RoutePage> m_page;
    std::unique_ptr<QQuickItem> m_view;
};

TEST_F(BookingScreen, PhoneBookingThroughTheSearchDialogs) {
    CustomerModel sophia;
    sophia.userId = QStringLiteral("cust-1");
    sophia.firstName = QStringLiteral("Sophia");
    sophia.customerName = QStringLiteral("Sophia Johnson");
    sophia.phone = QStringLiteral("5125552000");
    DataConstants::customers = {sophia};
    load(QSize(390, 844));
    show("/create_appointment", QVariantMap{{"staff", QVariant::fromValue(mia())},
                                            {"date", QDateTime(QDate(2025, 6, 10), QTime(10, 0))},
                                            {"isAgenda", false}});
    auto* cubit = qobject_cast<CreateAppointmentCubit*>(m_page->holder());
    // The item is looked up afresh at each poll and tested for null, since it may not exist until
    // the page has been built.
    ASSERT_TRUE(waitUntil(
        [&] { return item("chooseServiceField") && item("chooseServiceField")->isVisible(); }));
    EXPECT_EQ(findItem(m_view.get(), "appHeaderLink")->property("text").toString(),
              "or create block time");
    EXPECT_TRUE(findItem(m_view.get(), "appButtonBox") != nullptr);
    EXPECT_FALSE(item("addServiceButton")->isVisible());
    snap("booking_form_create_phone");

    ASSERT_TRUE(click("chooseCustomerField"));
    ASSERT_TRUE(waitUntil([&] { return item("selectionCustomerRow") != nullptr; }));
    clickItem(item("selectionCustomerRow"));
    ASSERT_TRUE(waitUntil([&] { return cubit->hasCustomer() && cubit->customerNoteKnown(); }));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));

    // The form lays out again once the customer is in (its card grows with the customer's
    // note), so a click sent in that moment can land where the field stood: click again
    // while no picker opened.
    ASSERT_TRUE(waitUntil(
        [&] {
            // A click goes out only while no dialog is open, so a picker that is slow to fill is
            // not clicked through. spinFor then gives the picker time to open before the next
            // round.
            if (openDialogs() == 0) {
                click("chooseServiceField");
                spinFor(200);
            }
            return item("selectionServiceRow") != nullptr;
        },
        15000));
    clickItem(item("selectionServiceRow"));
    ASSERT_TRUE(
        waitUntil([&] { return item("lineServiceName") && item("lineServiceName")->isVisible(); }));
    EXPECT_TRUE(item("addServiceButton")->isVisible());
    // The line shows the first name, Mia, and not the full name, Mia Nguyen.
    EXPECT_EQ(item("lineStaffName")->property("text").toString(), "Mia");
    EXPECT_TRUE(cubit->submitEnabled());
    snap("booking_form_filled_phone");

    ASSERT_TRUE(click("bookingSubmit"));
    ASSERT_TRUE(waitUntil([&] { return cubit->isPop(); }));
    const QJsonObject body =
        QJsonDocument::fromJson(
            requestsTo("POST", "/scheduling/v3/scheduling/appointments").last().body)
            .object();
    // The route's 10:00 is read in the shop's zone: Chicago is five hours behind UTC in June, so
    // 10:00 becomes 15:00Z.
    EXPECT_EQ(body.value("date").toString(), "2025-06-10T15:00:00.000Z");
    EXPECT_EQ(body.value("customerId").toString(), "cust-1");
    EXPECT_TRUE(m_host->succeeded.contains(CreateAppointmentCubit::kCreated));
}

TEST_F(BookingScreen, StaffWithoutServicesAndTheTabletsSlotPick) {
    auto& staff = m_server->store().collection("staff");
    Q_UNUSED(staff);
    load();
    StaffModel nobody;
    nobody.id = QStringLiteral("staff-none");
    nobody.firstName = QStringLiteral("Noah");
    // Midnight stands for a day without a time, which is why the button reads "Select time" until
    // a slot is picked.
    show("/create_appointment", QVariantMap{{"staff", QVariant::fromValue(nobody)},
                                            {"date", QDateTime(QDate(2025, 6, 10), QTime(0, 0))}});
    auto* cubit = qobject_cast<CreateAppointmentCubit*>(m_page->holder());
    ASSERT_TRUE(
        waitUntil([&] { return item("noServiceText") && item("noServiceText")->isVisible(); }));
    EXPECT_EQ(item("noServiceText")->property("text").toString(),
              QString::fromUtf8("Noah doesn’t provide any service."));
    EXPECT_EQ(item("timeButtonText")->property("text").toString(), "Select time");
    cubit->firstSlotPicked(16);
    EXPECT_EQ(cubit->timeText(), "10:00 AM");
    snap("booking_form_no_services_tablet");
}

TEST_F(BookingScreen, BlockFormRendersAndSavesFromItsRoute) {
    load(QSize(390, 844));
    show("/create_block", QVariantMap{{"staff", QVariant::fromValue(mia())},
                                      {"date", QDateTime(QDate(2025, 6, 10), QTime(14, 0))},
                                      {"totalTime", 50}});
    auto* controller = qobject_cast<CreateBlockTimeController*>(m_page->holder());
    ASSERT_NE(controller, nullptr);
    // The route passes 50 but the form holds 45, so the length is adjusted and not taken over as
    // given.
    EXPECT_EQ(controller->length(), 45);
    snap("block_form_phone");
    int closes = 0;
    // Connected before the click, so a close request sent while the click is handled is counted
    // too.
    QObject::connect(controller, &CreateBlockTimeController::closeRequested, [&] { ++closes; });
    ASSERT_TRUE(click("blockSave"));
    ASSERT_TRUE(waitUntil([&] { return closes == 1; }));
    EXPECT_EQ(requestsTo("POST", "/scheduling/v3/scheduling/appointments/block-time").size(), 1);
}

}  // namespace
