/*
 * Checks the editing and saving of a member's weekly hours, first on the cubit alone and then
 * through the phone page and the tablet section. Edits change only the cubit's own list, and
 * haveChange tells whether that list differs from the one it started with. A save sends the whole
 * list inside the member's metadata, and the tablet flow then announces the saved member on the
 * event bus. savedHours reads the list back from the newest PUT, so it may be called only after a
 * save has reached the server.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStyleHints>

#include "components/theme/theme.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/staff_events.h"
#include "core/network/dio_client.h"
#include "routes/route_page.h"
#include "screens/settings/staff_member/cubits/staff_working_hours/staff_working_hours_cubit.h"
#include "staffgate/staff_gate_fixture.h"
#include "support/coro_wait.h"
#include "support/wait_until.h"
#include "utils/dialog_request.h"
#include "utils/dialog_utils.h"

namespace {

const QString kProviders = QStringLiteral("/scheduling/v3/scheduling/providers");

// Builds a day with full hours, the minutes being 0. A day off still carries its times, as offline
// is a separate mark. Days count from 1 for Monday to 7 for Sunday.
BusinessHoursDTO entry(int day, int start, int end, bool offline = false) {
    BusinessHoursDTO h;
    h.day = day;
    h.startHour = start;
    h.startMinute = 0;
    h.endHour = end;
    h.endMinute = 0;
    h.offline = offline;
    return h;
}

// The id is fixed to staff-1 because savedHours looks for the PUT at that member's address.
StaffModel member(QList<BusinessHoursDTO> hours) {
    StaffModel s;
    s.id = QStringLiteral("staff-1");
    MetaDataDTO metadata;
    metadata.businessHours = std::move(hours);
    s.metadata = metadata;
    return s;
}

class WorkingHours : public StaffGateFixture {
protected:
    void SetUp() override { StaffGateFixture::SetUp(); }
    // Follows the nested keys down to the list. A key missing on the way gives an empty array, so
    // an entry is read only after its presence is known.
    QJsonArray savedHours() const {
        return bodyJson(requestsTo("PUT", kProviders + QStringLiteral("/staff-1")).constLast())
            .toObject()
            .value(QStringLiteral("metadata"))
            .toObject()
            .value(QStringLiteral("businessHours"))
            .toArray();
    }
};

// Five entries out of order: an edit finds its day wherever it stands.
TEST_F(WorkingHours, EditsFindTheirDayAndADayOffKeepsItsTimes) {
    StaffWorkingHoursCubit cubit(member({entry(5, 9, 17), entry(1, 9, 19), entry(3, 10, 18),
                                         entry(7, 0, 0, true), entry(2, 9, 19)}),
                                 false);
    EXPECT_EQ(cubit.rows().size(), 5);
    EXPECT_FALSE(cubit.haveChange());
    cubit.setWorking(3, false);
    EXPECT_TRUE(cubit.haveChange());
    // Day 3 stands at index 2. Only the offline mark has changed and 10 to 18 is kept, which is
    // why switching the day on again below gives back the starting list and no change.
    EXPECT_EQ(cubit.state().hours.at(2), entry(3, 10, 18, true));
    cubit.setWorking(3, true);
    EXPECT_FALSE(cubit.haveChange());
    // Day 4 is not among the five entries, and the edit does not add it.
    cubit.onChangeBookingHours(4, QTime(8, 0), std::nullopt, std::nullopt);  // no such day
    EXPECT_FALSE(cubit.haveChange());

    // The end of the day stores 00:00; picking times leaves a day off as it is.
    cubit.setEnd(1, 24, 0);
    // Hour 24 is outside the 0 to 23 that a QTime can hold, so the end of the day is stored as
    // hour 0. Day 1 stands at index 1.
    EXPECT_EQ(cubit.state().hours.at(1).endHour, std::optional<int>(0));
    // Day 7 stands at index 3 and is off. It takes the new end of 12:30 and stays off, and the
    // phone text shows that time on a 12-hour clock.
    cubit.onChangeBookingHours(7, QTime(9, 0), QTime(12, 30), std::nullopt);
    EXPECT_EQ(cubit.state().hours.at(3).offline, std::optional<bool>(true));
    EXPECT_EQ(cubit.rows().at(3).toMap().value(QStringLiteral("phoneEnd")).toString(),
              QStringLiteral("12:30 PM"));

    // A tablet save sends the whole list and tells the record.
    session(QStringLiteral("Admin"), std::nullopt, false, false);
    std::optional<StaffModel> told;
    // Subscribed before the save, so the event it causes is not missed.
    auto sub = EventBusManager::eventBus().on<UpdateStaffMemberEvent>(
        nullptr, [&](const UpdateStaffMemberEvent& e) { told = e.staff; });
    EXPECT_TRUE(runTask(cubit.save()));
    const QJsonArray hours = savedHours();
    ASSERT_EQ(hours.size(), 5);
    // Index 3 is still day 7: the list is sent in its stored order, not sorted by day, and it
    // carries both the day-off mark and the new end minute.
    EXPECT_EQ(hours.at(3).toObject().value(QStringLiteral("offline")).toBool(), true);
    EXPECT_EQ(hours.at(3).toObject().value(QStringLiteral("endMinute")).toInt(), 30);
    ASSERT_TRUE(waitUntil([&] { return told.has_value(); }));

    // The next PUT gets a 500. The save then reports false to its caller and leaves its failure
    // text with the host.
    m_server->failures().add({"PUT", kProviders + QStringLiteral("/staff-1"), 1, 500});
    EXPECT_FALSE(runTask(cubit.save()));
    EXPECT_EQ(m_host->failed.constLast(), StaffWorkingHoursCubit::kSaveFailedText);
}

TEST_F(WorkingHours, NoStoredHoursShowNothingAndSaveAnEmptyList) {
    StaffModel s = member({});
    // member({}) would store an empty list; the reset makes the field absent, which is the case
    // under test. The cubit treats it as no rows, and a save is possible even without a change.
    s.metadata->businessHours.reset();
    StaffWorkingHoursCubit cubit(s, false);
    EXPECT_TRUE(cubit.rows().isEmpty());
    EXPECT_FALSE(cubit.haveChange());
    EXPECT_TRUE(runTask(cubit.save()));
    EXPECT_TRUE(savedHours().isEmpty());
}

TEST_F(WorkingHours, PhonePageSwitchesADayOffAndSaveClosesIt) {
    load(kPhoneSize);
    session(QStringLiteral("Admin"), std::nullopt, false, false);
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    const StaffModel mia = *runTask(client->getDetailStaff(QStringLiteral("staff-1"))).data;
    // Gives the hours page something to close onto, so that leaving it after the save shows in the
    // route name.
    m_navigator->pushNamed(QStringLiteral("/staffPermissions"), QStringLiteral("staff-1"));
    m_navigator->pushNamed(QStringLiteral("/workingHours"), QVariant::fromValue(mia));
    ASSERT_EQ(m_navigator->currentRouteName(), QStringLiteral("/workingHours"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("workingSwitch1")) != nullptr; }));
    spinFor(50);
    snapshot(QStringLiteral("working-hours-phone"));
    ASSERT_TRUE(click(QStringLiteral("workingSwitch1")));
    // The button takes the strong accent colour once there is a change to save. It is read right
    // after the click, so the change has to reach the view without a wait.
    EXPECT_EQ(item(QStringLiteral("workingHoursSave"))->property("color").value<QColor>(),
              theme::colour("accentStrong"));
    ASSERT_TRUE(click(QStringLiteral("workingHoursSave")));
    ASSERT_TRUE(waitUntil([&] { return m_navigator->currentRouteName() == "/staffPermissions"; }));
    // Found by its day number and not by position, since the order of the member's stored days is
    // not assumed. It stays false if Monday is missing, so that fails the test too.
    bool mondayOff = false;
    for (const QJsonValue& v : savedHours()) {
        if (v.toObject().value(QStringLiteral("day")).toInt() == 1) {
            mondayOff = v.toObject().value(QStringLiteral("offline")).toBool();
        }
    }
    EXPECT_TRUE(mondayOff);
}

}  // namespace

namespace {

// The tablet record's Working Hours tab: a day switched off and saved leaves the section
// open and hands the saved member to the next section shown.
TEST_F(WorkingHours, TabletSectionSwitchesADayOffAndSaves) {
    session(QStringLiteral("Admin"), std::nullopt, false, false);
    load(kTabletSize);
    m_navigator->pushNamed(QStringLiteral("/staffMember"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffRow_staff-1")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("staffRow_staff-1")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("staffTab2")) != nullptr; }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("staffTab2")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("workingSwitch2")) != nullptr; }));
    spinFor(50);
    snapshot(QStringLiteral("working-hours-tablet"));
    ASSERT_TRUE(click(QStringLiteral("workingSwitch2")));
    // The start time disappears when its day is off. Waiting for this makes sure that the switch
    // has taken effect before Save is clicked.
    ASSERT_TRUE(waitUntil([&] { return !item(QStringLiteral("workingStart2"))->isVisible(); }));
    ASSERT_TRUE(click(QStringLiteral("workingSave")));
    ASSERT_TRUE(waitUntil(
        [&] { return !requestsTo("PUT", kProviders + QStringLiteral("/staff-1")).isEmpty(); }));
    bool tuesdayOff = false;
    for (const QJsonValue& v : savedHours()) {
        if (v.toObject().value(QStringLiteral("day")).toInt() == 2) {
            tuesdayOff = v.toObject().value(QStringLiteral("offline")).toBool();
        }
    }
    EXPECT_TRUE(tuesdayOff);
    // Unlike the phone page, which closes after a save, the tablet section stays open.
    EXPECT_NE(item(QStringLiteral("workingHourSection")), nullptr);
    // Another tab and back: the section is made from the saved member.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(click(QStringLiteral("staffTab0")));
    // Keeps the two tab clicks far enough apart not to be taken as a double click.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(click(QStringLiteral("staffTab2")));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("workingSwitch2")) != nullptr; }));
    // The switch shows whether the day is worked. A section rebuilt from the member as first
    // loaded would show Tuesday as on again.
    EXPECT_FALSE(item(QStringLiteral("workingSwitch2"))->property("value").toBool());
}

}  // namespace

namespace {

// Answers the start/end picker at once with the prepared times.
class PickerAnswerHost : public ToastRecordingHost {
public:
    using ToastRecordingHost::ToastRecordingHost;
    // Matches the picker by the end of its address, so its folder does not matter. Closing the
    // request here gives the caller its answer before openDialog returns, and no picker is shown.
    // Other dialogs go to the base host.
    void openDialog(DialogRequest& request) override {
        if (request.component().toString().endsWith(QStringLiteral("MyTimePicker.qml"))) {
            ++pickerOpened;
            request.close(answer);
            return;
        }
        ToastRecordingHost::openDialog(request);
    }
    // Has to be set before the click that opens the picker, as a map with "start" and "end".
    QVariant answer;
    int pickerOpened = 0;
};

// The phone block opens the picker; its times are stored and leave a day off as it is.
// The rows' popover values: the hour plus one half from minute 1, 7 when absent.
TEST_F(WorkingHours, PhonePickerAnswerKeepsTheDayOffAndRowValues) {
    load(kPhoneSize);
    session(QStringLiteral("Admin"), std::nullopt, false, false);
    // Stands in for the fixture's host during this test, so toasts and dialogs go to it and not to
    // m_host. The window is looked up when it is needed, through the captured fixture.
    PickerAnswerHost host([this]() -> QWindow* { return m_window; });
    DialogUtils::setHost(&host);
    // Has a day but no times, which gives the row its fallback value 7 and the text "Select time".
    BusinessHoursDTO unset;
    unset.day = 4;
    BusinessHoursDTO half = entry(6, 9, 17);
    // An end of 17:01 is enough for the half step, so the row value becomes 17.5.
    half.endMinute = 1;
    m_navigator->pushNamed(QStringLiteral("/workingHours"),
                           QVariant::fromValue(member({entry(7, 9, 19, true), unset, half})));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("workingTimesTap7")) != nullptr; }));
    spinFor(50);
    auto* cubit = qobject_cast<StaffWorkingHoursCubit*>(m_navigator->currentPage()->holder());
    // The rows follow the order of the member's list: index 0 is day 7, index 1 day 4 and index 2
    // day 6.
    const QVariantList rows = cubit->rows();
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("startValue")).toDouble(), 7.0);
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("start")).toString(),
              QStringLiteral("Select time"));
    EXPECT_EQ(rows.at(2).toMap().value(QStringLiteral("endValue")).toDouble(), 17.5);

    const QDate today = QDate::currentDate();
    // The answer holds full date-times. Today's date is only a carrier, since the entry keeps
    // hours and minutes for day 7 whatever day the test runs on.
    host.answer = QVariantMap{{QStringLiteral("start"), QDateTime(today, QTime(10, 0))},
                              {QStringLiteral("end"), QDateTime(today, QTime(14, 30))}};
    ASSERT_TRUE(click(QStringLiteral("workingTimesTap7")));
    ASSERT_TRUE(waitUntil([&] { return cubit->haveChange(); }));
    // One picker answers both ends: 9 to 19 becomes 10:00 to 14:30 after a single opening.
    EXPECT_EQ(host.pickerOpened, 1);
    const BusinessHoursDTO sunday = cubit->state().hours.at(0);
    EXPECT_EQ(sunday.startHour, std::optional<int>(10));
    EXPECT_EQ(sunday.endMinute, std::optional<int>(30));
    EXPECT_EQ(sunday.offline, std::optional<bool>(true));
    // Puts the fixture's host back before the local one is destroyed at the end of the test.
    DialogUtils::setHost(m_host.get());
}

}  // namespace
