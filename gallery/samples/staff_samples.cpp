/*
 * Builds the gallery entries for the staff list, a member's record, permissions, time off and the
 * pages for adding staff. The `argument` callbacks hand over ids, maps or partly filled records,
 * and the `opened` callbacks then tap and type on items found by name. Steps that open something
 * wait for its item before they go on. The ids and the expected tabs, cards and conflicts must
 * match the demo data, or a picture no longer shows what its state label says.
 */
#include "gallery_sample.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <QCoro/QCoroTask>

#include "gallery_gestures.h"
#include "models/staff/staff_model.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_argument.h"
#include "screens/settings/staff_member/cubits/time_off/add_new_time_off_model.h"
#include "screens/settings/staff_member/cubits/time_off_mobile/enter_time_off_argument.h"
#include "screens/staff_passcode_to_action/verify_passcode_to_action_controller.h"
#include "utils/app_clock.h"

namespace {

// The demo shop's first member as the record hands it to its sections.
StaffModel sampleMember() {
    StaffModel staff;
    // The member has two ids: "staff-1" is the staff record's, "user-staff-1" the user's. Pages
    // below differ in which one they take, so they cannot be swapped.
    staff.id = QStringLiteral("staff-1");
    staff.userId = QStringLiteral("user-staff-1");
    staff.firstName = QStringLiteral("Mia");
    staff.fullName = QStringLiteral("Mia Nguyen");
    staff.email = QStringLiteral("mia@lotus-nails.test");
    staff.phoneCode = QStringLiteral("1");
    staff.phoneNumber = QStringLiteral("15125550110");
    MetaDataDTO metadata;
    metadata.firstName = QStringLiteral("Mia");
    metadata.role = QStringLiteral("STAFF");
    metadata.isPrivate = true;
    metadata.bufferTime = 10;
    metadata.description = QStringLiteral("Gel and acrylic sets");
    QList<BusinessHoursDTO> week;
    for (int day = 1; day <= 7; ++day) {
        BusinessHoursDTO h;
        h.day = day;
        h.startHour = 9;
        h.startMinute = 0;
        // Hour and minute test the same day and must change together: day 6 ends at 17:30, the
        // other days at 19:00.
        h.endHour = day == 6 ? 17 : 19;
        h.endMinute = day == 6 ? 30 : 0;
        // Day 7 is marked offline but keeps its 9:00 to 19:00 hours, so the week has seven full
        // entries.
        h.offline = day == 7;
        week.append(h);
    }
    // Assignment copies, so the week has to be complete before it goes into the metadata, and the
    // metadata before it goes into the member.
    metadata.businessHours = week;
    staff.metadata = metadata;
    return staff;
}

namespace gestures = gallery_gestures;

// The staff list selects by the user id, not by the "staff-1" that the detail and time-off pages
// take.
QVariant miaSelected() {
    return QVariant(QVariantMap{{QStringLiteral("staffId"), QStringLiteral("user-staff-1")},
                                {QStringLiteral("isWorkingHour"), false}});
}

// A protected action's keypad over the staff list, two digits typed; it never lets in.
void passcodeKeypad(QObject*) {
    // The verifier is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures would go with the temporary lambda at the end of this statement. The
    // returned task is dropped on purpose; a QCoro task starts at once and runs on without it, so
    // the code below can use the keypad while show() is still waiting.
    [](VerifyPasscodeToActionController::Verifier verifier) -> QCoro::Task<> {
        co_await VerifyPasscodeToActionController::show(std::move(verifier));
    }([](QString) -> QCoro::Task<bool> { co_return false; });
    // The keys exist only once the page is up. Two digits leave the entry partly filled for the
    // picture.
    gestures::waitForItem(QStringLiteral("verifyPasscodePage"));
    gestures::tap(QStringLiteral("passcodeKey_1"));
    gestures::tap(QStringLiteral("passcodeKey_7"));
}

// A tab of the selected member's record on a tablet.
GallerySample recordTab(const char* state, int tab) {
    GallerySample s;
    s.route = QStringLiteral("/staffMember");
    s.state = QString::fromLatin1(state);
    s.argument = miaSelected;
    s.onlyAt = QStringLiteral("tablet");
    // The tab number is captured by value because the callback runs after this function has
    // returned; tab 3 taps the item staffTab3.
    s.opened = [tab](QObject*) { gestures::tap(QStringLiteral("staffTab%1").arg(tab)); };
    return s;
}

// The record's time-off editor opened on an existing entry, made to repeat every other
// week: only an entry being changed offers the repeat rule.
void repeatingTimeOff(QObject*) {
    // Tab 3 is the one recordTab() shows as "record-time-off"; if the tabs are reordered, both
    // places must follow.
    gestures::tap(QStringLiteral("staffTab3"));
    gestures::waitForItem(QStringLiteral("timeOffCard0"));
    gestures::tap(QStringLiteral("timeOffCard0"));
    QQuickItem* form = gestures::waitForItem(QStringLiteral("addNewTimeOff"));
    // The form may be missing if the wait gave up, and its model may be of another type; either
    // way the pointer is null and the editor is left alone.
    if (auto* editor = form ? form->property("model").value<AddNewTimeOffModel*>() : nullptr) {
        editor->setOptionalOpen(true);
        // Recurrence is switched on before its rule is filled in; repeat type 1 with interval 2
        // makes the every-other-week rule.
        editor->setSwitchRecurring(true);
        editor->setRepeatType(1);
        editor->setInterval(2);
    }
}

// A day off over today's bookings: the conflict question.
void timeOffConflict(QObject*) {
    gestures::type(QStringLiteral("enterTimeOffTitle"), QStringLiteral("Vacation"));
    // Saving is what brings up the conflict question, so the wait follows the tap. The question is
    // left unanswered, which keeps it on screen for the picture.
    gestures::tap(QStringLiteral("enterTimeOffSave"));
    gestures::waitForItem(QStringLiteral("timeOffConflictDialog"));
}

}  // namespace

QList<GallerySample> gallery_samples::staff() {
    return {
        {.route = QStringLiteral("/staffMember"), .state = QStringLiteral("loaded")},
        {.route = QStringLiteral("/staffMember"),
         .state = QStringLiteral("selected"),
         .argument =
             [] {
                 // The same map as miaSelected() returns; keep the two in step.
                 return QVariant(
                     QVariantMap{{QStringLiteral("staffId"), QStringLiteral("user-staff-1")},
                                 {QStringLiteral("isWorkingHour"), false}});
             },
         // A phone opens the member's own page, which the member's detail sample shows.
         .onlyAt = QStringLiteral("tablet")},
        {.route = QStringLiteral("/staffMember"), .state = QStringLiteral("own"), .asStaff = true},
        {.route = QStringLiteral("/staffMember"),
         .state = QStringLiteral("passcode-keypad"),
         .opened = passcodeKeypad},
        {.route = QStringLiteral("/staffMember"),
         .state = QStringLiteral("archived-section"),
         .opened = [](QObject*) { gestures::tap(QStringLiteral("archivedSectionTitle")); }},
        recordTab("record-services", 1),
        recordTab("record-working-hours", 2),
        recordTab("record-time-off", 3),
        recordTab("record-permissions", 4),
        {.route = QStringLiteral("/staffMember"),
         .state = QStringLiteral("time-off-repeat"),
         .argument = miaSelected,
         .opened = repeatingTimeOff,
         .onlyAt = QStringLiteral("tablet")},
        {.route = QStringLiteral("/enterTimeOff"),
         .state = QStringLiteral("conflict"),
         .argument =
             [] {
                 // No existing entry is passed, so the page opens for a new one; staff-1 must have
                 // bookings today for the conflict to appear.
                 return QVariant::fromValue(EnterTimeOffArgument{std::nullopt, "staff-1"});
             },
         .opened = timeOffConflict},
        {.route = QStringLiteral("/staffMemberDetail"),
         .state = QStringLiteral("loaded"),
         .argument =
             [] {
                 StaffModel staff;
                 // Only the id is set here, unlike the full record that sampleMember() builds for
                 // the section pages.
                 staff.id = QStringLiteral("staff-1");
                 return QVariant::fromValue(StaffMemberDetailArgument{staff, false, false});
             }},
        {.route = QStringLiteral("/staffPermissions"),
         .state = QStringLiteral("loaded"),
         .argument = [] { return QVariant(QStringLiteral("staff-1")); }},
        {.route = QStringLiteral("/staffPermissions"),
         .state = QStringLiteral("empty"),
         .argument = [] { return QVariant(QStringLiteral("staff-4")); }},
        {.route = QStringLiteral("/timeOff"),
         .state = QStringLiteral("loaded"),
         .argument =
             [] {
                 StaffModel staff;
                 // This entry relies on staff-4 having time off in the demo data, and the "empty"
                 // one below on staff-2 having none.
                 staff.id = QStringLiteral("staff-4");
                 return QVariant::fromValue(staff);
             }},
        {.route = QStringLiteral("/timeOff"),
         .state = QStringLiteral("empty"),
         .argument =
             [] {
                 StaffModel staff;
                 staff.id = QStringLiteral("staff-2");
                 return QVariant::fromValue(staff);
             }},
        {.route = QStringLiteral("/enterTimeOff"),
         .state = QStringLiteral("new"),
         .argument =
             [] {
                 return QVariant::fromValue(EnterTimeOffArgument{std::nullopt, "staff-4"});
             }},
        {.route = QStringLiteral("/enterTimeOff"),
         .state = QStringLiteral("read-only"),
         .argument =
             [] {
                 TimeOffDTO t;
                 t.id = QStringLiteral("timeoff-2");
                 t.note = QStringLiteral("Family trip");
                 // Counted from the clock so that the entry stays ahead of the current day: on 10
                 // March it runs from 20 March to 24 March, both at midnight.
                 t.fromDate = QDateTime(AppClock::now().date().addDays(10), QTime(0, 0));
                 t.toDate = QDateTime(AppClock::now().date().addDays(14), QTime(0, 0));
                 return QVariant::fromValue(EnterTimeOffArgument{t, "staff-4"});
             }},
        {.route = QStringLiteral("/enterNewStaff"), .state = QStringLiteral("empty")},
        {.route = QStringLiteral("/staffEnterInfo"),
         .state = QStringLiteral("loaded"),
         .argument =
             [] {
                 // This page takes the member inside a map under "staff", while the service and
                 // working-hours pages below take the record itself.
                 return QVariant(
                     QVariantMap{{QStringLiteral("staff"), QVariant::fromValue(sampleMember())}});
             }},
        {.route = QStringLiteral("/staffService"),
         .state = QStringLiteral("loaded"),
         .argument = [] { return QVariant::fromValue(sampleMember()); }},
        {.route = QStringLiteral("/workingHours"),
         .state = QStringLiteral("loaded"),
         .argument = [] { return QVariant::fromValue(sampleMember()); }},
    };
}
