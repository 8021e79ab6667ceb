/*
 * Checks how one activity event, given as JSON with an action and optional before and after sides,
 * turns into the lines shown for it. Each case passes through lines(), which parses the event,
 * computes its differences and flattens each into a short text with show(); runCases() then
 * compares the list with the expected one. Order counts as well as content, and an empty list
 * means that nothing is shown. The tests are grouped by the kind of record, because each kind has
 * its own rules for which side is read and what counts as a change.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "activity_test_support.h"
#include "models/activity/activity_diff_computer.h"
#include "models_appointments/record_test_support.h"

namespace {

// A line in one short text: "added item[Gel|45|Anna]", "removed Name=Nails",
// "info Passcode changed", "changed Note: a -> b; ...".
QString show(const ActivityDiff& d) {
    // Type names come with their enum's name in front; cutting that prefix leaves the bare word,
    // such as "added".
    const QString kind =
        activityDiffTypeName(d.type).mid(QStringLiteral("ActivityDiffType.").size());
    // The order of these branches matters: an info line also has a label, so the label test
    // further down would print it as "info Passcode changed=?".
    if (d.type == ActivityDiffType::changed) {
        QStringList fields;
        // Absent fields are treated as none, so such a line shows up as the bare kind and fails
        // the comparison instead of crashing.
        for (const ActivityDiffField& f : d.fields.value_or(QList<ActivityDiffField>())) {
            fields.append(f.label + QStringLiteral(": ") + f.before + QStringLiteral(" -> ") +
                          f.after);
        }
        return kind + QLatin1Char(' ') + fields.join(QStringLiteral("; "));
    }
    if (d.type == ActivityDiffType::info) {
        return kind + QLatin1Char(' ') + d.label.value_or(QStringLiteral("?"));
    }
    // A labelled value, such as "added Price=0". What has no label falls through to the item form.
    if (d.label) {
        return kind + QLatin1Char(' ') + *d.label + QLatin1Char('=') +
               d.value.value_or(QStringLiteral("?"));
    }
    const auto part = [](const std::optional<QString>& v) {
        return v.value_or(QStringLiteral("-"));
    };
    // A dash marks a missing part. The time is tested as an optional and not as a number, so a
    // time of 0 would print 0 and not a dash.
    return kind + QStringLiteral(" item[") + part(d.productName) + QLatin1Char('|') +
           (d.productTime ? QString::number(*d.productTime) : QStringLiteral("-")) +
           QLatin1Char('|') + part(d.providerName) + QLatin1Char(']');
}

// Keeps the order in which compute() returns the lines, so the expected lists also fix the order
// of fields.
QStringList lines(const char* json) {
    QStringList out;
    for (const ActivityDiff& d : ActivityDiffComputer(event(json)).compute()) {
        out.append(show(d));
    }
    return out;
}

struct Case {
    // Printed when the case fails, as the cases of one test share a single source line for the
    // check.
    const char* name;
    const char* json;
    QStringList expected;
};

// Runs the cases one after the other and goes on after a mismatch, so a single run reports each
// failing case.
void runCases(const std::vector<Case>& cases) {
    // Times and dates are shown in the shop's zone, so it is fixed for the whole loop. In early
    // March New York is five hours behind UTC: 14:00Z reads 09:00 AM.
    const ShopZoneScope zone(QStringLiteral("America/New_York"));
    for (const Case& c : cases) {
        EXPECT_EQ(lines(c.json), c.expected) << c.name;
    }
}

// Creation reads the items from an after side that is itself an array, deletion from the items
// list inside before. Entries that are not objects are passed over, while an object without
// metadata still gives a line of dashes. A side of the wrong shape, or none at all, gives no
// lines.
TEST(ActivityDiffComputer, AppointmentCreationAndDeletionListTheItems) {
    runCases({
        {"created items",
         R"({"action": "CREATE_APPOINTMENT", "after": [
               {"id": "1", "metadata": {"productName": "Gel", "productTime": 45, "providerName": "Anna"}},
               {"id": "2"}, "skipped"]})",
         {"added item[Gel|45|Anna]", "added item[-|-|-]"}},
        {"created with an object after side",
         R"({"action": "CREATE_APPOINTMENT", "after": {"id": "1"}})",
         {}},
        {"deleted items",
         R"({"action": "DELETE_APPOINTMENT", "before": {"items": [{"metadata": {"productName": "Pedi"}}]}})",
         {"removed item[Pedi|-|-]"}},
        {"deleted without before", R"({"action": "DELETE_APPOINTMENT"})", {}},
    });
}

// An item is compared with the one that has the same id on the other side. Ids found only in after
// are added and come first; ids found only in before are removed. All field changes go into one
// line, each staff or time change led by the product name: the item that moves from 14:00Z to
// 15:30Z and from Anna to Bea gives a single line with two fields.
TEST(ActivityDiffComputer, AppointmentEditMatchesItemsById) {
    // Blanks are treated differently by field. Notes are trimmed before they are compared, so " hi
    // " equals "hi" and two spaces count as cleared. Staff names are compared as they come, so
    // "Ann " and "Ann" differ. An unset staff name shows as nothing at all, a cleared note as
    // "(empty)". A time present on one side only gives no change. In the case of the repeated id,
    // Bea replaces Anna before the comparison, which then finds no difference.
    runCases({
        {"moved to other staff and time",
         R"({"action": "EDIT_APPOINTMENT",
             "before": {"items": [{"id": "1", "fromDate": "2025-03-03T14:00:00Z",
                                   "metadata": {"productName": "Gel", "providerName": "Anna"}}]},
             "after": [{"id": "1", "fromDate": "2025-03-03T15:30:00Z",
                        "metadata": {"productName": "Gel", "providerName": "Bea"}}]})",
         {"changed Gel: staff: Anna -> Bea; Gel: time: 09:00 AM -> 10:30 AM"}},
        {"replaced by a new id",
         R"({"action": "EDIT_APPOINTMENT",
             "before": {"items": [{"id": "1", "metadata": {"productName": "Gel"}}]},
             "after": [{"id": "2", "metadata": {"productName": "Pedi"}}]})",
         {"added item[Pedi|-|-]", "removed item[Gel|-|-]"}},
        {"items without ids take no part",
         R"({"action": "EDIT_APPOINTMENT",
             "before": {"items": [{"metadata": {"productName": "Gel"}}]},
             "after": [{"metadata": {"productName": "Pedi"}}]})",
         {}},
        {"notes differing in blanks only",
         R"({"action": "EDIT_APPOINTMENT",
             "before": {"items": [{"id": "1", "metadata": {"note": " hi "}}]},
             "after": [{"id": "1", "metadata": {"note": "hi"}}]})",
         {}},
        {"note cleared, staff name kept untrimmed",
         R"({"action": "EDIT_APPOINTMENT",
             "before": {"items": [{"id": "1", "metadata": {"productName": "Gel", "note": "call first", "providerName": "Ann "}}]},
             "after": [{"id": "1", "metadata": {"note": "  ", "providerName": "Ann"}}]})",
         {"changed Gel: staff: Ann  -> Ann; Note: call first -> (empty)"}},
        {"staff newly set, time only on one side",
         R"({"action": "EDIT_APPOINTMENT",
             "before": {"items": [{"id": "1", "metadata": {}}]},
             "after": [{"id": "1", "fromDate": "2025-03-03T15:30:00Z", "metadata": {"providerName": "Bea"}}]})",
         {"changed : staff:  -> Bea"}},
        {"a repeated id keeps the later content",
         R"({"action": "EDIT_APPOINTMENT",
             "before": {"items": [{"id": "1", "metadata": {"providerName": "Anna"}},
                                  {"id": "1", "metadata": {"providerName": "Bea"}}]},
             "after": [{"id": "1", "metadata": {"providerName": "Bea"}}]})",
         {}},
    });
}

// The new status is found either directly in after or one level down in its data object. A code
// without a label is shown as it came, as PAUSED is. One missing side leaves its place blank but
// still gives a line, as do equal statuses; the line is dropped when neither side has a status.
TEST(ActivityDiffComputer, StatusChangeShowsLabelsWithoutEqualityTest) {
    runCases({
        {"waiting to done",
         R"({"action": "UPDATE_APPOINTMENT_STATUS", "before": {"status": "WAITING"}, "after": {"status": "DONE"}})",
         {"changed Status: Waiting -> Done"}},
        {"booking status labels for the other codes",
         R"({"action": "UPDATE_APPOINTMENT_STATUS", "before": {"status": "UNCONFIRMED"}, "after": {"data": {"status": "CONFIRMED"}}})",
         {"changed Status: Unconfirmed -> Confirmed"}},
        {"waiting to in service",
         R"({"action": "UPDATE_APPOINTMENT_STATUS", "before": {"status": "WAITING"}, "after": {"status": "IN_SERVICE"}})",
         {"changed Status: Waiting -> In service"}},
        {"a checkout",
         R"({"action": "UPDATE_APPOINTMENT_STATUS", "before": {"status": "CHECK_OUT"}, "after": {"status": "COMPLETED"}})",
         {"changed Status: Check out -> Completed"}},
        {"an unknown code as it comes",
         R"({"action": "UPDATE_APPOINTMENT_STATUS", "before": {"status": "PAUSED"}, "after": {"status": "DONE"}})",
         {"changed Status: PAUSED -> Done"}},
        {"missing before",
         R"({"action": "UPDATE_APPOINTMENT_STATUS", "after": {"status": "CANCEL"}})",
         {"changed Status:  -> Cancelled"}},
        {"equal statuses",
         R"({"action": "UPDATE_APPOINTMENT_STATUS", "before": {"status": "NO_SHOW"}, "after": {"status": "NO_SHOW"}})",
         {"changed Status: No Show -> No Show"}},
        {"both missing",
         R"({"action": "UPDATE_APPOINTMENT_STATUS", "before": {}, "after": {"data": {}}})",
         {}},
    });
}

// Creation and deletion list what the record holds, in the order name, duration, price, category,
// and leave out what is missing or empty. A cost of 0 is a value and is shown as Price=0. Either
// action can work from the side that is present, so a creation with only a before side still gives
// lines. An edit gives nothing unless both sides are there, and puts each changed field on a line
// of its own.
TEST(ActivityDiffComputer, ServiceRules) {
    // In the staff case the ids decide and the provider objects supply the names. Going from a, b
    // to a, c, d adds c and d and removes b, giving "Cleo, Dan D" and "Bea B", with the first name
    // or the full name, whichever is given. Provider e is not among the ids and the number 7 is
    // not an object, so neither leaves a trace. Prices keep a fraction only where there is one: 20
    // and 25.5.
    runCases({
        {"creation",
         R"({"action": "CREATE_SERVICE", "after": {"name": "Gel", "catalogName": "Nails",
             "metadata": {"time": 30, "cost": 25, "costPostfix": "+"}}})",
         {"added Name=Gel", "added Duration=30 mins", "added Price=25 +", "added Category=Nails"}},
        {"creation from the before side with a zero cost",
         R"({"action": "CREATE_SERVICE", "before": {"metadata": {"time": 30, "cost": 0}}})",
         {"added Duration=30 mins", "added Price=0"}},
        {"creation without metadata",
         R"({"action": "CREATE_SERVICE", "after": {"name": "Gel", "catalogName": "Nails"}})",
         {"added Name=Gel", "added Category=Nails"}},
        {"creation without state", R"({"action": "CREATE_SERVICE", "after": []})", {}},
        {"deletion",
         R"({"action": "DELETE_SERVICE", "after": {"name": "Gel", "catalogName": ""}})",
         {"removed Name=Gel"}},
        {"price changed",
         R"({"action": "EDIT_SERVICE", "before": {"name": "Gel", "metadata": {"cost": 20}},
             "after": {"name": "Gel", "metadata": {"cost": 25}}})",
         {"changed Price: 20 -> 25"}},
        {"price removed, fraction kept",
         R"({"action": "EDIT_SERVICE", "before": {"metadata": {"cost": 25.5, "time": 45}}, "after": {"metadata": {"time": 45}}})",
         {"changed Price: 25.5 -> (empty)"}},
        {"name, duration and category",
         R"({"action": "EDIT_SERVICE", "before": {"name": "Gel", "catalogName": "Nails", "metadata": {"time": 30}},
             "after": {"name": "Gel X", "catalogName": "Hands"}})",
         {"changed Name: Gel -> Gel X", "changed Duration: 30 mins -> (empty)",
          "changed Category: Nails -> Hands"}},
        {"staff added and removed",
         R"({"action": "EDIT_SERVICE",
             "before": {"providerIds": ["a", "b"], "providers": [{"id": "a", "firstName": "Anna"}, {"id": "b", "fullName": "Bea B"}]},
             "after": {"providerIds": ["a", "c", "d"], "providers": [{"id": "a", "firstName": "Anna"},
                       {"id": "c", "firstName": "Cleo"}, {"id": "d", "fullName": "Dan D"}, {"id": "e"}, 7]}})",
         {"added Staff=Cleo, Dan D", "removed Staff=Bea B"}},
        {"edit needs both sides", R"({"action": "EDIT_SERVICE", "after": {"name": "Gel"}})", {}},
    });
}

// Creation prefers the after side and turns to before when after is not an object, here the array
// [1]. Deletion prefers before, so the name x in after is ignored. Names are trimmed for both
// comparing and showing: " Hands " appears as Hands, and "Nails " is no change from Nails.
TEST(ActivityDiffComputer, CategoryRules) {
    runCases({
        {"creation",
         R"({"action": "CREATE_CATEGORY", "after": {"name": "Nails"}})",
         {"added Name=Nails"}},
        {"creation falls back to before",
         R"({"action": "CREATE_CATEGORY", "before": {"name": "Nails"}, "after": [1]})",
         {"added Name=Nails"}},
        {"deletion",
         R"({"action": "DELETE_CATEGORY", "before": {"name": "Nails"}, "after": {"name": "x"}})",
         {"removed Name=Nails"}},
        {"empty name", R"({"action": "DELETE_CATEGORY", "before": {"name": ""}})", {}},
        {"edit",
         R"({"action": "EDIT_CATEGORY", "before": {"name": "Nails"}, "after": {"name": " Hands "}})",
         {"changed Name: Nails -> Hands"}},
        {"edit unchanged",
         R"({"action": "EDIT_CATEGORY", "before": {"name": "Nails"}, "after": {"name": "Nails "}})",
         {}},
    });
}

// A staff edit is shown as the part of the form that was saved, and the first matching rule hides
// the rest. Booking hours, known by the businessHours key or by the tab, give one info line, so
// the first name beside them is not listed. The services tab comes before permissions. The tab
// itself may stand in the event's metadata, in after or in before. Without such a part the profile
// fields are compared.
TEST(ActivityDiffComputer, StaffEditFollowsTheSavedTab) {
    // Permissions are compared as stored but shown as words, so accessDashboard, missing before
    // and false after, counts as a change and reads Denied on both sides, while createBooking,
    // false on both, is left out. Unknown keys are skipped. The isChangePassword flag reads as a
    // passcode next to a permissions object and as a password otherwise. Phones are compared
    // without code and punctuation differences, yet shown raw, including a leading space. A key
    // missing from after is not compared, but one set to null counts as cleared.
    runCases({
        {"booking hours by key",
         R"({"action": "EDIT_STAFF", "before": {}, "after": {"businessHours": [], "firstName": "X"}})",
         {"info Booking hours updated"}},
        {"booking hours by tab",
         R"({"action": "EDIT_STAFF", "metadata": {"tab": "BookingHours"}, "after": {}})",
         {"info Booking hours updated"}},
        {"services tab wins over permissions",
         R"({"action": "EDIT_STAFF", "metadata": {"tab": "Services"},
             "before": {"services": [{"id": "1", "name": "Gel"}, {"id": "2", "name": "Pedi"}, {"name": "Old"}]},
             "after": {"permissions": {"accessCalendar": true},
                       "services": [{"id": "1", "name": "Gel"}, {"id": "3", "name": "Mani"}, {"name": "New"}, {"id": "4"}]}})",
         {"added Services=Mani, New", "removed Services=Pedi, Old"}},
        {"services unchanged",
         R"({"action": "EDIT_STAFF", "after": {"tab": "Services", "services": []}})",
         {}},
        {"permissions",
         R"({"action": "EDIT_STAFF", "before": {"tab": "Permissions", "permissions": {"accessCalendar": true, "createBooking": false}},
             "after": {"permissions": {"accessDashboard": false, "accessCalendar": false, "createBooking": false,
                                       "accessActivity": true, "unknownKey": true}}})",
         {"changed Access Dashboard: Denied -> Denied",
          "changed Access Calendar: Allowed -> Denied",
          "changed Access Activity: Denied -> Allowed"}},
        {"passcode only",
         R"({"action": "EDIT_STAFF", "after": {"isChangePassword": true, "permissions": {}}})",
         {"info Passcode changed"}},
        {"password and profile",
         R"({"action": "EDIT_STAFF",
             "before": {"firstName": "Anna", "email": "a@b.co", "metadata": {"description": "old"}},
             "after": {"isChangePassword": true, "firstName": "Anne", "email": "a@b.co ",
                       "metadata": {"description": ""}}})",
         {"info Password changed", "changed Name: Anna -> Anne",
          "changed Description: old -> (empty)"}},
        {"phone only reformatted",
         R"({"action": "EDIT_STAFF", "before": {"phone": "5551234567", "phoneCode": "1"},
             "after": {"phone": "+1 (555) 123-4567", "phoneCode": "+1"}})",
         {}},
        {"phone changed shows the raw texts",
         R"({"action": "EDIT_STAFF", "before": {"phone": "(555) 123-4567", "phoneCode": "+1"},
             "after": {"phone": " 555 000 1111", "phoneCode": "+1"}})",
         {"changed Phone: (555) 123-4567 ->  555 000 1111"}},
        {"phone cleared",
         R"({"action": "EDIT_STAFF", "before": {"phone": "5551234567"}, "after": {"phone": null}})",
         {"changed Phone: 5551234567 -> (empty)"}},
        {"keys absent from the after side are not compared",
         R"({"action": "EDIT_STAFF", "before": {"firstName": "Anna", "email": "x"}, "after": {"metadata": {}}})",
         {}},
        {"after is an array",
         R"({"action": "EDIT_STAFF", "before": {"firstName": "Anna"}, "after": [{"firstName": "B"}]})",
         {}},
    });
}

// A period needs just one of its two dates; the missing one is shown as a question mark. With
// neither date there is no period line, and an empty note gives none either.
TEST(ActivityDiffComputer, TimeOffRulesShowPeriods) {
    // An edit compares days as they are shown, not instants: an end moved from 15:00Z to 20:00Z
    // stays on Mar 05 in New York and gives no line, while the start moves from Mar 03 to Mar 04
    // and does.
    runCases({
        {"creation",
         R"({"action": "CREATE_TIME_OFF", "after": {"fromDate": "2025-03-03T15:00:00Z", "toDate": "2025-03-05T15:00:00Z", "note": "trip"}})",
         {"added Period=Mar 03 2025 → Mar 05 2025", "added Note=trip"}},
        {"creation with a note only",
         R"({"action": "CREATE_TIME_OFF", "after": {"note": "rest"}})",
         {"added Note=rest"}},
        {"creation with a start only",
         R"({"action": "CREATE_TIME_OFF", "after": {"fromDate": "2025-03-03T15:00:00Z"}})",
         {"added Period=Mar 03 2025 → ?"}},
        {"deletion",
         R"({"action": "DELETE_TIME_OFF", "before": {"toDate": "2025-03-05T15:00:00Z", "note": ""}})",
         {"removed Period=? → Mar 05 2025"}},
        {"edit",
         R"({"action": "EDIT_TIME_OFF",
             "before": {"fromDate": "2025-03-03T15:00:00Z", "toDate": "2025-03-05T15:00:00Z", "note": "a"},
             "after": {"fromDate": "2025-03-04T15:00:00Z", "toDate": "2025-03-05T20:00:00Z", "note": "b"}})",
         {"changed From: Mar 03 2025 -> Mar 04 2025", "changed Note: a -> b"}},
        {"edit adds an end date",
         R"({"action": "EDIT_TIME_OFF", "before": {}, "after": {"toDate": "2025-03-05T15:00:00Z"}})",
         {"changed To: ? -> Mar 05 2025"}},
    });
}

// Known actions without a rule and unknown names end alike, with an empty list and no error, even
// when the after side holds items that an appointment creation would have listed.
TEST(ActivityDiffComputer, ActionsWithoutRulesGiveNoLines) {
    runCases({
        {"blocked time", R"({"action": "CREATE_BLOCKED_TIME", "after": [{"id": "1"}]})", {}},
        {"staff created", R"({"action": "CREATE_STAFF", "after": {"firstName": "A"}})", {}},
        {"unknown action", R"({"action": "NOPE", "after": [{"id": "1"}]})", {}},
    });
}

}  // namespace
