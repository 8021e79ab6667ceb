/*
 * Tests the phone's time off form and list at three levels. The form's change detection runs on a
 * bare cubit with a pinned clock, the list's refresh runs on a cubit with the local server behind
 * it, and the pages run in a phone-sized window where a navigator opens them and taps drive them.
 * After a tap the page tests wait for the item that proves the step is over, then compare what is
 * visible with what the server stored or received.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QPointer>
#include <QTest>

#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "screens/settings/staff_member/cubits/time_off_mobile/enter_time_off_cubit.h"
#include "screens/settings/staff_member/cubits/time_off_mobile/time_off_for_mobile_cubit.h"
#include "support/coro_wait.h"
#include "support/wait_until.h"
#include "time_off_fixture.h"
#include "utils/app_clock.h"

namespace {

// A fixed day keeps the date rows independent of the machine's calendar. Seen from here, the
// record made by stored() runs from 5 to 6 March.
const QDate kToday(2026, 3, 2);

class TimeOffPhoneTest : public TimeOffFixture {
protected:
    QQuickItem* textInput(const QString& name) { return visibleItem(name); }
    // Keys go to the focused item, so the field takes the focus first. The cursor is then put
    // after the existing text, so that typing appends: "Vacation" and " trip" give "Vacation
    // trip".
    void typeInto(const QString& name, const QString& text) {
        QQuickItem* field = visibleItem(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        field->forceActiveFocus();
        field->setProperty("cursorPosition", field->property("text").toString().size());
        typeText(text);
    }
};

// The plain TEST below calls this function. Inside a TEST_F body the fixture's member of the same
// name hides it, and stored() there reads the server's store.
TimeOffDTO stored(std::optional<QString> note) {
    TimeOffDTO t;
    t.id = QStringLiteral("t1");
    t.note = std::move(note);
    t.fromDate = QDateTime(kToday.addDays(3), QTime(0, 0));
    t.toDate = QDateTime(kToday.addDays(4), QTime(0, 0));
    t.type = QStringLiteral("WEEKLY");
    t.interval = 2;
    t.onDay = QStringLiteral("1");
    return t;
}

}  // namespace

TEST(TimeOffPhoneForm, HaveChange) {
    // The clock's source is shared by the whole process, so the end of this test takes it off
    // again.
    AppClock::setSource([] { return QDateTime(kToday, QTime(10, 0)); });
    struct Row {
        const char* name;
        // The two levels tell apart a new time off (outer none) and a stored one that has no note
        // (outer set, inner none). The row "missing note, empty title" needs the second: an empty
        // title counts as a change from a missing note.
        std::optional<std::optional<QString>> note;  // outer none: a new time off
        std::optional<QString> title;                // typed, when given
        int startShift = 0;
        int endShift = 0;
        bool expected = false;
    };
    const Row rows[] = {
        {"new", std::nullopt, std::nullopt, 0, 0, true},
        {"untouched", std::optional<QString>("Dentist"), std::nullopt, 0, 0, false},
        {"same title with blanks", std::optional<QString>("Dentist"), " Dentist ", 0, 0, false},
        {"other title", std::optional<QString>("Dentist"), "Dentist 2", 0, 0, true},
        {"missing note, empty title", std::optional<QString>(), "", 0, 0, true},
        {"start on another day", std::optional<QString>("Dentist"), std::nullopt, 1, 0, true},
        {"end on another day", std::optional<QString>("Dentist"), std::nullopt, 0, 2, true},
    };
    for (const Row& r : rows) {
        EnterTimeOffArgument argument{
            r.note ? std::optional<TimeOffDTO>(stored(*r.note)) : std::nullopt,
            QStringLiteral("user-staff-1")};
        EnterTimeOffCubit form(argument);
        // Before any edit a new time off already counts as changed and a stored one does not.
        EXPECT_EQ(form.haveChangeFlag(), !r.note.has_value()) << r.name;
        EXPECT_TRUE(form.viewOnly());
        if (r.title) {
            // Going through "x" makes sure that the field has really been edited before it gets
            // the row's title. " Dentist " must then count as unchanged, which shows that the flag
            // compares with the record's title and does not just remember that something was
            // typed.
            form.setTitle(QStringLiteral("x"));
            form.setTitle(*r.title);
        }
        // A shift of 1 moves the start from 5 to 6 March, the day of the end, so the end stays
        // where it is and the start alone makes the change.
        if (r.startShift) {
            // A start after the end moves the end along.
            form.onChangeStartDate(QDateTime(kToday.addDays(3 + r.startShift), QTime(0, 0)));
        }
        // A shift of 2 moves the end from 6 to 8 March.
        if (r.endShift) {
            form.onChangeEndDate(QDateTime(kToday.addDays(4 + r.endShift), QTime(0, 0)));
        }
        EXPECT_EQ(form.haveChangeFlag(), r.expected) << r.name;
    }
    // A start after the end moves the end; the end picker shows the start day when the
    // end lies before it.
    EnterTimeOffCubit form(EnterTimeOffArgument{stored(QStringLiteral("Dentist")), "s"});
    // 11 March lies past the stored end of 6 March, so the end follows to 11 March. Setting the
    // end back to 7 March then puts it before the start, and endShown() still gives the 11th.
    form.onChangeStartDate(QDateTime(kToday.addDays(9), QTime(0, 0)));
    EXPECT_EQ(form.state().end->date(), kToday.addDays(9));
    form.onChangeEndDate(QDateTime(kToday.addDays(5), QTime(0, 0)));
    EXPECT_EQ(form.endShown().date(), kToday.addDays(9));
    // The comparison is not symmetric: a missing first value differs from a date, while a missing
    // second value counts as equal. Two times on the same day are equal too, as 09:00 and 00:00
    // here.
    EXPECT_TRUE(EnterTimeOffCubit::timeNotEqual(std::nullopt, QDateTime(kToday, QTime(0, 0))));
    EXPECT_FALSE(EnterTimeOffCubit::timeNotEqual(QDateTime(kToday, QTime(9, 0)), std::nullopt));
    EXPECT_FALSE(EnterTimeOffCubit::timeNotEqual(QDateTime(kToday, QTime(9, 0)),
                                                 QDateTime(kToday, QTime(0, 0))));
    AppClock::setSource({});
}

TEST_F(TimeOffPhoneTest, PullPastTheThresholdRefreshesAndKeepsTheEntries) {
    TimeOffForMobileCubit cubit(member());
    // The cubit loads its list without being asked. Its first answer has to be in before the
    // requests are counted, or that load would mix with the refreshes below.
    ASSERT_TRUE(waitUntil([&] { return !cubit.loading() && cubit.list()->rowCount() > 0; }));
    const int rows = cubit.list()->rowCount();
    const int before = requestsTo("GET", "").size();
    // The threshold itself counts as pulled far enough; one less does not. The count of before + 1
    // further down also shows that the short pull sent no request.
    EXPECT_FALSE(cubit.onPullReleased(TimeOffForMobileCubit::kPullThreshold - 1));
    EXPECT_TRUE(cubit.onPullReleased(TimeOffForMobileCubit::kPullThreshold));
    // A refresh shows no loading state and keeps the rows until its answer.
    EXPECT_FALSE(cubit.loading());
    EXPECT_EQ(cubit.list()->rowCount(), rows);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", "").size() == before + 1; }));
    // Any saved change anywhere reloads the list.
    EventBusManager::eventBus().fire(SaveStaffSuccessfullyEvent{});
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", "").size() == before + 2; }));
}

// Through "/timeOff" and "/enterTimeOff" as a phone shows them: create over booked days,
// edit the title, delete after the confirmation.
TEST_F(TimeOffPhoneTest, CreateEditAndDeleteThroughThePages) {
    // Without the seeded entries the page opens in its empty state, and the sizes checked below
    // count only what this test creates.
    m_server->store().collection(QStringLiteral("timeOffs")) = QJsonArray{};
    loadWithNavigator(QSize(390, 844));
    m_navigator->pushNamed(QStringLiteral("/timeOff"), QVariant::fromValue(member()));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffMobileEmpty") != nullptr; }));
    EXPECT_NE(itemWithText("No upcoming"), nullptr);
    capture("time_off_phone_empty");

    ASSERT_TRUE(tap("timeOffMobileAdd"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("enterTimeOffInfo") != nullptr; }));
    EXPECT_EQ(textOf(visibleItem("enterTimeOffSave")), "Create");
    typeInto("enterTimeOffTitle", "Vacation");
    ASSERT_TRUE(tap("enterTimeOffSave"));
    // Today holds Mia's bookings.
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffConflictDialog") != nullptr; }));
    capture("time_off_conflict_phone");
    ASSERT_TRUE(tap("timeOffConflictCreate"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("enterTimeOffInfo") == nullptr; }));
    // Here stored() is the fixture's member, which reads the entries of "staff-1" from the server.
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().first().toObject().value("note").toString(), "Vacation");
    ASSERT_TRUE(waitUntil([&] { return itemWithText("Vacation") != nullptr; }));
    capture("time_off_phone_list");

    ASSERT_TRUE(tap("timeOffMobileEntry0"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("enterTimeOffMore") != nullptr; }));
    // A stored entry opens read-only, and the missing save button is the sign of it.
    EXPECT_EQ(visibleItem("enterTimeOffSave"), nullptr);
    capture("time_off_phone_read_only");
    // Read-only: a tap on the title and typing change nothing, and the days do not open.
    ASSERT_TRUE(tap("enterTimeOffTitle"));
    typeText("x");
    EXPECT_EQ(textOf(visibleItem("enterTimeOffTitle")), "Vacation");
    ASSERT_TRUE(tap("enterTimeOffStartHeader"));
    // The absence of something cannot be waited for. The event loop runs for 50 ms so that a
    // calendar would have had time to appear before the check.
    spinFor(50);
    EXPECT_EQ(visibleItem("enterTimeOffStartCalendar"), nullptr);
    ASSERT_TRUE(tap("enterTimeOffMore"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("actionSheet") != nullptr; }));
    ASSERT_TRUE(tap("actionSheetCancel"));  // "Edit" sits in the cancel place
    ASSERT_TRUE(waitUntil([&] { return visibleItem("enterTimeOffSave") != nullptr; }));
    EXPECT_EQ(textOf(visibleItem("enterTimeOffSave")), "Save");
    typeInto("enterTimeOffTitle", " trip");
    // The same header that did nothing in the read-only form opens the calendar now that the form
    // is being edited.
    ASSERT_TRUE(tap("enterTimeOffStartHeader"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("enterTimeOffStartCalendar") != nullptr; }));
    capture("time_off_phone_editing");
    ASSERT_TRUE(tap("enterTimeOffSave"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("enterTimeOffInfo") == nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return itemWithText("Vacation trip") != nullptr; }));
    // The body of the last PUT shows what was sent to the server, besides what the list displays.
    const QJsonObject body = QJsonDocument::fromJson(requestsTo("PUT", "").last().body).object();
    EXPECT_EQ(body.value("note").toString(), "Vacation trip");

    ASSERT_TRUE(tap("timeOffMobileEntry0"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("enterTimeOffMore") != nullptr; }));
    ASSERT_TRUE(tap("enterTimeOffMore"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("actionSheetAction") != nullptr; }));
    ASSERT_TRUE(tap("actionSheetAction"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffDeleteDialog") != nullptr; }));
    // Cancelling closes only the dialog. The form stays open behind it, which is why "more" can be
    // tapped again below without opening the entry anew.
    ASSERT_TRUE(tap("timeOffDeleteCancel"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffDeleteDialog") == nullptr; }));
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(requestsTo("DELETE", "").size(), 0);
    ASSERT_TRUE(tap("enterTimeOffMore"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("actionSheetAction") != nullptr; }));
    ASSERT_TRUE(tap("actionSheetAction"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffDeleteDialog") != nullptr; }));
    ASSERT_TRUE(tap("timeOffDeleteOk"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffMobileEmpty") != nullptr; }));
    EXPECT_EQ(stored().size(), 0);
}

// The form may go while its "more" sheet is open (a sign-out resets the screens): a tap
// on the sheet then reaches nothing of the form, and asks for no gate.
TEST_F(TimeOffPhoneTest, TheMoreSheetOutlivesItsForm) {
    addEntries(1);
    loadWithNavigator(QSize(390, 844));
    m_navigator->pushNamed(QStringLiteral("/timeOff"), QVariant::fromValue(member()));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffMobileEntry0") != nullptr; }));
    ASSERT_TRUE(tap("timeOffMobileEntry0"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("enterTimeOffMore") != nullptr; }));
    ASSERT_TRUE(tap("enterTimeOffMore"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("actionSheetCancel") != nullptr; }));
    // A QPointer turns null when its object is destroyed, so it can watch the form's end without
    // keeping it alive.
    const QPointer<QObject> form = m_navigator->currentPage()->holder();
    // This check matters for the wait below: a pointer that was null from the start would pass
    // isNull() without any form having been destroyed.
    ASSERT_NE(qobject_cast<EnterTimeOffCubit*>(form.data()), nullptr);

    m_navigator->pushNamedAndRemoveAll(QStringLiteral("/timeOff"), QVariant::fromValue(member()));
    ASSERT_TRUE(waitUntil([&] {
        // Objects given to deleteLater() go only when these events are delivered, so each round of
        // the wait delivers them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull() && visibleItem("enterTimeOffInfo") == nullptr;
    }));
    // The sheet may have gone with the pages or may still be showing. Both are accepted, and only
    // a sheet that is still there gets the tap.
    if (visibleItem("actionSheetCancel")) {
        ASSERT_TRUE(tap("actionSheetCancel"));  // "Edit"
    }
    // Leaves time for a late reaction to the tap, as a route opening over the list would be.
    spinFor(100);
    EXPECT_EQ(m_navigator->topTransparentRoute(), nullptr);
    EXPECT_EQ(visibleItem("enterTimeOffInfo"), nullptr);
    EXPECT_NE(visibleItem("timeOffMobilePage"), nullptr);
}
