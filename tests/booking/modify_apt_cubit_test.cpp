/*
 * Checks how the selection on the calendar decides what the side panel shows. Calls and bus events
 * move ModifyAptCubit from one state to another, sidePanelContent turns a state into a kind of
 * content with a key, and CalendarSidePanel builds the matching page and passes the form's
 * services on to the preview cubit. The first test checks the mapping by itself, the next two the
 * cubit, and the last one all the parts together. The tests reach the cubit through the shared
 * event bus as well as directly, so they wait for the state to follow.
 */
#include <gtest/gtest.h>

#include "constants/data_constants.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "routes/route_page.h"
#include "screens/appointment_list/cubits/appointment_preview_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/widgets/calendar_side_panel.h"
#include "screens/create_appointment/cubit/create_appointment_cubit.h"
#include "support/booking_fixture.h"
#include "support/wait_until.h"

namespace {

using Kind = ModifyAptState::Kind;

// Staff and times are the same for all records, so tests that need another start overwrite
// fromDate. Status and type stay unset unless they are given.
AppointmentModel apt(const char* id, const char* group, std::optional<BookingStatus> status = {},
                     const char* type = nullptr) {
    AppointmentModel a;
    a.id = QString::fromLatin1(id);
    a.appointmentId = QString::fromLatin1(group);
    a.providerId = QStringLiteral("staff-1");
    a.fromDate = QStringLiteral("2025-06-10T15:00:00.000Z");
    a.toDate = QStringLiteral("2025-06-10T15:30:00.000Z");
    a.status = status;
    if (type) {
        a.type = QString::fromLatin1(type);
    }
    return a;
}

StaffModel mia() {
    StaffModel s;
    s.id = QStringLiteral("staff-1");
    s.firstName = QStringLiteral("Mia");
    return s;
}

TEST(SidePanelRule, StateToContent) {
    using C = SidePanelContent::Kind;
    struct Case {
        Kind kind;
        std::optional<AppointmentModel> appointment;
        C content;
        QString key;
    };
    // The key joins the content with the record's id, so detail:a1 and edit:a1 differ although the
    // appointment is the same. For a selected appointment the record decides: CLOSE and CHECK_OUT
    // lead to checkout, type BLOCKED to the block form, and CONFIRMED to the detail.
    const Case cases[] = {
        {Kind::ModifyAptInitial, std::nullopt, C::None, {}},
        {Kind::AppointmentViewState, std::nullopt, C::None, {}},
        {Kind::SelectedStaffState, std::nullopt, C::CreateForm, "create"},
        {Kind::EditAptState, apt("a1", "g1"), C::EditForm, "edit:a1"},
        {Kind::CheckoutAptState, apt("a1", "g1"), C::Checkout, "checkout:a1"},
        {Kind::SelectedAptState, apt("a1", "g1", BookingStatus::CLOSE), C::Checkout, "checkout:a1"},
        {Kind::SelectedAptState, apt("a1", "g1", BookingStatus::CHECK_OUT), C::Checkout,
         "checkout:a1"},
        {Kind::SelectedAptState, apt("b1", "b1", std::nullopt, "BLOCKED"), C::BlockForm,
         "block:b1"},
        {Kind::SelectedAptState, apt("a1", "g1", BookingStatus::CONFIRMED), C::Detail, "detail:a1"},
    };
    for (const Case& c : cases) {
        ModifyAptState state;
        state.kind = c.kind;
        state.appointment = c.appointment;
        const SidePanelContent content = sidePanelContent(state);
        EXPECT_EQ(content.kind, c.content) << static_cast<int>(c.kind);
        EXPECT_EQ(content.key, c.key);
    }
}

class Selection : public BookingFixture {};

TEST_F(Selection, OperationsAndEventsMoveTheStateAndEqualStatesComeAgain) {
    ModifyAptCubit cubit;
    int emissions = 0;
    QObject::connect(&cubit, &BaseCubit::stateChanged, [&] { ++emissions; });
    // No window: the device counts as a tablet.
    cubit.selectAppointment(apt("a1", "g1"), {});
    cubit.selectAppointment(apt("a1", "g1"), {});
    // The second call selects an equal record and is still announced; dropping equal states would
    // leave the count at 1.
    EXPECT_EQ(emissions, 2);
    EXPECT_EQ(cubit.state().kind, Kind::SelectedAptState);
    cubit.onEditAppointment(apt("a1", "g1"));
    EXPECT_EQ(cubit.state().kind, Kind::EditAptState);
    cubit.onChangeAptView(ViewType::agenda);
    EXPECT_EQ(cubit.state().kind, Kind::AppointmentViewState);
    EXPECT_EQ(cubit.viewType(), ViewType::agenda);
    cubit.onCheckout(apt("a1", "g1"));
    EXPECT_EQ(cubit.state().kind, Kind::CheckoutAptState);
    // The view chosen earlier is carried over into the checkout state.
    EXPECT_EQ(cubit.state().viewType, ViewType::agenda);

    // The shop's passcode setting is off: the gate lets the booking through at once.
    cubit.selectStaff(mia(), QDateTime(QDate(2025, 6, 10), QTime(10, 0)), 45);
    ASSERT_TRUE(waitUntil([&] { return cubit.state().kind == Kind::SelectedStaffState; }));
    EXPECT_EQ(cubit.state().totalTime, 45);

    // Another desk's deletion leaves the composed booking; the shown one's closes.
    cubit.onEditAppointment(apt("a1", "g1"));
    EventBusManager::eventBus().fire(DeleteAppointmentEvent{apt("z9", "g9")});
    // That nothing happens cannot be awaited, so the event loop runs briefly to let the event
    // arrive before the state is checked.
    spinFor(20);
    EXPECT_EQ(cubit.state().kind, Kind::EditAptState);
    // The deleted item a2 is not the edited a1, but both belong to g1: the match is on the
    // booking, not on the item.
    EventBusManager::eventBus().fire(DeleteAppointmentEvent{apt("a2", "g1")});
    ASSERT_TRUE(waitUntil([&] { return cubit.state().kind == Kind::ModifyAptInitial; }));

    AppointmentModel later = apt("a3", "g3");
    later.fromDate = QStringLiteral("2025-06-10T16:00:00.000Z");
    AppointmentModel earlier = apt("a4", "g3");
    // The later item comes first on purpose. Of 16:00 and 15:00 the cubit has to select the 15:00
    // item, a4, and not simply the first in the list.
    EventBusManager::eventBus().fire(UpdateAptEvent{{later, earlier}});
    ASSERT_TRUE(waitUntil([&] { return cubit.state().kind == Kind::SelectedAptState; }));
    EXPECT_EQ(cubit.state().appointment->id, QStringLiteral("a4"));
    EventBusManager::eventBus().fire(NewAptEvent{{apt("n1", "n1")}});
    ASSERT_TRUE(waitUntil([&] { return cubit.state().kind == Kind::ModifyAptInitial; }));
}

TEST_F(Selection, DismissAsksWhileComposingCancelKeepsOkEmpties) {
    load();
    ModifyAptCubit cubit;
    int callbacks = 0;
    cubit.onEditAppointment(apt("a1", "g1"));
    // The task stays unfinished while the dialog waits for an answer, so it is kept in a variable
    // and the test goes on to press the button itself.
    QCoro::Task<> asked = cubit.dismissModify([&] { ++callbacks; });
    ASSERT_TRUE(waitUntil([&] { return item("okDialogMessage") != nullptr; }));
    EXPECT_EQ(item("okDialogMessage")->property("text").toString(),
              ModifyAptCubit::kUnsavedQuestion);
    snap("unsaved_question_tablet");
    ASSERT_TRUE(click("okDialogCancel"));
    ASSERT_TRUE(waitUntil([&] { return asked.isReady(); }));
    // Cancel leaves the composed booking as it was and does not run the callback.
    EXPECT_EQ(cubit.state().kind, Kind::EditAptState);
    QCoro::Task<> again = cubit.dismissModify([&] { ++callbacks; });
    ASSERT_TRUE(waitUntil([&] { return item("okDialogOk") != nullptr; }));
    ASSERT_TRUE(click("okDialogOk"));
    ASSERT_TRUE(waitUntil([&] { return again.isReady(); }));
    EXPECT_EQ(cubit.state().kind, Kind::ModifyAptInitial);
    // Two dismissals were asked for, but only the confirmed one ran its callback.
    EXPECT_EQ(callbacks, 1);
    // A selected appointment closes without a question.
    cubit.selectAppointment(apt("a1", "g1"), {});
    QCoro::Task<> plain = cubit.dismissModify();
    // With no question to wait for, the task has already finished when the call returns.
    EXPECT_TRUE(plain.isReady());
    EXPECT_EQ(cubit.state().kind, Kind::ModifyAptInitial);
}

TEST_F(Selection, PanelBuildsTheFormAndLinksItsServicesToThePreview) {
    // Both cubits are declared before the panel, so they are destroyed after it and the pointers
    // given to attach() stay valid for the panel's whole life.
    ModifyAptCubit modify;
    AppointmentPreviewCubit preview;
    CalendarSidePanel panel;
    int cleared = 0;
    panel.setClearPickedRange([&] { ++cleared; });
    panel.attach(&modify, &preview);
    EXPECT_FALSE(panel.shown());
    modify.selectStaff(mia(), QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
    // Choosing a staff member passes the passcode gate first, so the page does not have to be
    // there when the call returns.
    ASSERT_TRUE(waitUntil([&] { return panel.page() != nullptr; }));
    auto* form = qobject_cast<CreateAppointmentCubit*>(panel.page()->holder());
    ASSERT_NE(form, nullptr);
    form->addMore();
    EXPECT_EQ(cleared, 0);  // no service chosen yet
    ServiceModel service;
    service.id = QStringLiteral("svc-1");
    service.time = 30;
    form->selectService(service, 0);
    // Choosing the first service gives the preview something to draw, and the range picked on the
    // calendar is cleared once.
    EXPECT_EQ(cleared, 1);
    ASSERT_EQ(preview.state().appointments.size(), 1);
    // The preview starts at the picked 10:00 shop time, written as 15:00 UTC.
    EXPECT_EQ(preview.state().appointments[0].fromDate, QStringLiteral("2025-06-10T15:00:00.000Z"));
    // Back to nothing selected: the panel closes and the preview empties.
    EventBusManager::eventBus().fire(NewAptEvent{});
    ASSERT_TRUE(waitUntil([&] { return !panel.shown(); }));
    EXPECT_TRUE(preview.state().appointments.isEmpty());
}

}  // namespace
