/*
 * Tests how TimeOffRepo creates a time off, how it orders and formats conflicting bookings, and
 * how whole shop days become UTC bounds. Each row of the creation table gives the server's
 * prepared answers and the user's reply to the conflict dialog. The test starts the creation as a
 * coroutine, plays the user in the window while the coroutine waits, and then compares the store,
 * the requests, the log and a trace of the success step and the event. The two other tests need no
 * window.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <stdexcept>

#include "constants/data_constants.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "screens/settings/staff_member/repos/time_off_repo.h"
#include "support/coro_wait.h"
#include "support/wait_until.h"
#include "time_off_fixture.h"
#include "utils/animation_loading.h"
#include "utils/date_time_utils.h"

namespace {

const QString kConflictPath = QStringLiteral("/time-off/conflict");

// How the test answers the conflict dialog when it shows.
enum class Answer { None, Cancel, CreateAnyway, TapOutside };

// expectCreated and sentNotCreated both mean one create request and one more stored entry. They
// differ in what follows: only expectCreated expects the success step and the event. The answer is
// used only when expectDialog is set.
struct CreateCase {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    int fromDay;  // days from the shop's today; day 2 overlaps three seeded bookings
    Answer answer;
    std::vector<FailureRule> rules;
    bool throwingStep = false;
    bool expectDialog = false;
    bool expectCreated = false;
    bool expectOkDialog = false;
    // The create was sent but refused or failed (the stand-in stores it all the same).
    bool sentNotCreated = false;
    // The OK dialog's text; none for the generic failure text.
    const char* okMessage = nullptr;
};

class TimeOffRepoTest : public TimeOffFixture, public testing::WithParamInterface<CreateCase> {};

// The prefix names "staff-1", so a rule made here fits only requests for that member, the one the
// test creates for.
FailureRule failing(const QByteArray& method, const QString& part, int status) {
    FailureRule rule;
    rule.method = method;
    rule.pathPrefix = QStringLiteral("/scheduling/v3/scheduling/providers/staff-1") + part;
    rule.status = status;
    return rule;
}

// The status is 200, so the request itself succeeds and only the body can carry a refusal.
FailureRule answering(const QByteArray& method, const QString& part, const QJsonObject& body) {
    FailureRule rule = failing(method, part, 200);
    rule.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return rule;
}

QCoro::Task<> noStep() {
    co_return;
}

// The create's path is a prefix of the check's: the check first takes a rule that lets
// it through, so that the next rule reaches the create.
std::vector<FailureRule> onCreate(FailureRule rule) {
    // The first rule's longer path does not fit the create, so it cannot be used up by it. With
    // the second rule alone, the check would take the answer meant for the create.
    return {failing("POST", kConflictPath, 0), std::move(rule)};
}

QCoro::Task<> throwingStep() {
    throw std::runtime_error("list reload broke");
    // Never reached, but it makes this function a coroutine. The exception is therefore kept in
    // the task and comes out where the task is awaited, not at the call.
    co_return;
}

}  // namespace

TEST_P(TimeOffRepoTest, CreatePaths) {
    const CreateCase& c = GetParam();
    load(QSize(1280, 800));
    // The store may already hold entries for this member, so the test compares with this count and
    // not with zero.
    const int before = stored().size();

    QStringList trace;
    auto events = EventBusManager::eventBus().on<ReloadWorkingHourOfStaff>(
        m_window, [&trace](const ReloadWorkingHourOfStaff& e) { trace << "event " + e.staffId; });
    // This lambda is no coroutine itself: it writes its trace line at the call and hands on the
    // task of another function. The line records whether the spinner was showing at that moment,
    // and "overlay=1" means that it was.
    TimeOffRepo::SuccessStep step = [&trace, &c]() -> QCoro::Task<> {
        trace << QStringLiteral("step overlay=%1")
                     .arg(AnimationLoading::instance().content() ==
                          AnimationLoading::Content::Spinner);
        if (c.throwingStep) {
            return throwingStep();
        }
        return noStep();
    };
    for (const FailureRule& rule : c.rules) {
        m_server->failures().add(rule);
    }

    bool done = false;
    // The coroutine reaches its captures through the lambda object, which has to outlive it.
    // Keeping the lambda in a named variable does that; calling a temporary one would leave the
    // references dangling after the first suspension.
    std::function<QCoro::Task<>()> run = [&]() -> QCoro::Task<> {
        QCoro::Task<> create = TimeOffRepo::instance().createTimeOff(
            QStringLiteral("staff-1"), days(c.fromDay, c.fromDay), step);
        co_await std::move(create);
        // Reached only when the creation ends without an exception. One that escaped would leave
        // done false, and the wait below would fail.
        done = true;
    };
    // The task starts at once and runs to its first suspension. Control then comes back here, and
    // the waits below let it go on.
    QCoro::Task<> running = run();

    if (c.expectDialog) {
        ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffConflictDialog") != nullptr; }));
        // The loading overlay lies above everything in the window, so it has to be gone while the
        // dialog waits for an answer.
        EXPECT_EQ(AnimationLoading::instance().content(), AnimationLoading::Content::None);
        // Three cards and this customer are expected in each row with a dialog, so a row with a
        // prepared conflict answer has to supply three appointments, one of them for Evelyn
        // Miller.
        EXPECT_NE(visibleItem("timeOffConflictCard2"), nullptr);
        EXPECT_NE(itemWithText("Evelyn Miller"), nullptr);
        switch (c.answer) {
            case Answer::Cancel:
                ASSERT_TRUE(tap("timeOffConflictCancel"));
                break;
            case Answer::CreateAnyway:
                ASSERT_TRUE(tap("timeOffConflictCreate"));
                break;
            case Answer::TapOutside:
                // A point in the window's corner, away from the dialog. Such a click has to count
                // as a cancel: the row expects nothing to be created.
                QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                break;
            case Answer::None:
                break;
        }
    }
    if (c.expectOkDialog) {
        ASSERT_TRUE(waitUntil([&] { return visibleItem("okDialog") != nullptr; }));
        EXPECT_EQ(textOf(visibleItem("okDialogMessage")),
                  c.okMessage ? QString::fromUtf8(c.okMessage) : TimeOffRepo::kCreateFailedText);
        EXPECT_EQ(AnimationLoading::instance().content(), AnimationLoading::Content::None);
        ASSERT_TRUE(tap("okDialogOk"));
    }
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(AnimationLoading::instance().content(), AnimationLoading::Content::None);
    const bool sent = c.expectCreated || c.sentNotCreated;
    EXPECT_EQ(stored().size(), before + (sent ? 1 : 0));
    int creates = 0;
    for (const LocalRequest& r : m_server->requests()) {
        // The end of the path tells the create from the conflict check, which is also a POST but
        // ends in "/time-off/conflict".
        creates += r.method == "POST" && r.path.endsWith("/time-off") ? 1 : 0;
    }
    EXPECT_EQ(creates, sent ? 1 : 0);
    if (!c.expectDialog) {
        EXPECT_EQ(visibleItem("timeOffConflictDialog"), nullptr);
    }
    if (!c.expectOkDialog) {
        EXPECT_EQ(visibleItem("okDialog"), nullptr);
    }
    if (c.expectCreated) {
        // The caller's step runs under the overlay; the event, posted before it, reaches
        // its listeners after the poster's step (the bus delivers queued).
        ASSERT_TRUE(waitUntil([&] { return trace.size() == 2; }));
        // The event was posted first but is delivered later, so the step comes first in the trace.
        EXPECT_EQ(trace.first(), "step overlay=1");
        EXPECT_EQ(trace.last(), "event staff-1");
    } else {
        // The event is delivered queued, so an empty trace proves something only after the event
        // loop has run for a while.
        spinFor(20);
        EXPECT_TRUE(trace.isEmpty()) << trace.join(", ").toStdString();
    }
    // An exception from the step is logged and goes no further: that row still expects the time
    // off created, the event delivered and no OK dialog.
    EXPECT_EQ(logged("time off success step failed") != nullptr, c.throwingStep);
}

// The flags after the rules are throwingStep, expectDialog, expectCreated, expectOkDialog and
// sentNotCreated, in that order, so "false, true, true, false" means a dialog and then a creation.
// Rows at day 40 get no conflict from the seeded bookings, which leaves the outcome to their
// rules. In "CheckFails" the failed check ends everything quietly: no dialog, no create request
// and no message.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeOffRepoTest,
    testing::Values(
        CreateCase{"NoConflict", 40, Answer::None, {}, false, false, true, false},
        CreateCase{"ConflictCreateAnyway", 2, Answer::CreateAnyway, {}, false, true, true, false},
        CreateCase{"ConflictCancel", 2, Answer::Cancel, {}, false, true, false, false},
        CreateCase{"ConflictTapOutside", 2, Answer::TapOutside, {}, false, true, false, false},
        // The data counts even when the envelope says success false.
        CreateCase{
            "ConflictWithSuccessFalse",
            40,
            Answer::CreateAnyway,
            {answering("POST", kConflictPath,
                       QJsonObject{
                           {"success", false},
                           {"data",
                            QJsonObject{
                                {"isConflict", true},
                                {"appointments",
                                 QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{{"id", "b"}},
                                            QJsonObject{{"id", "c"},
                                                        {"metadata",
                                                         QJsonObject{{"customerName",
                                                                      "Evelyn Miller"}}}}}}}}})},
            false,
            true,
            true,
            false},
        CreateCase{"ConflictFlagWithoutAppointments",
                   40,
                   Answer::None,
                   {answering("POST", kConflictPath,
                              QJsonObject{{"success", true},
                                          {"data", QJsonObject{{"isConflict", true},
                                                               {"appointments", QJsonArray{}}}}})},
                   false,
                   false,
                   true,
                   false},
        CreateCase{
            "AppointmentsWithoutConflictFlag",
            40,
            Answer::None,
            {answering("POST", kConflictPath,
                       QJsonObject{{"success", true},
                                   {"data", QJsonObject{{"isConflict", false},
                                                        {"appointments",
                                                         QJsonArray{QJsonObject{{"id", "a"}}}}}}})},
            false,
            false,
            true,
            false},
        CreateCase{"CheckFails",
                   2,
                   Answer::None,
                   {failing("POST", kConflictPath, 500)},
                   false,
                   false,
                   false,
                   false},
        // A refusal is told, with the service's reason when it gives one; the caller's
        // step (which closes its form) does not run.
        CreateCase{"CreateRefused", 40, Answer::None,
                   onCreate(answering("POST", QStringLiteral("/time-off"),
                                      QJsonObject{{"success", false}, {"data", QJsonValue::Null}})),
                   false, false, false, true, true},
        CreateCase{"CreateRefusedWithItsReason", 40, Answer::None,
                   onCreate(answering("POST", QStringLiteral("/time-off"),
                                      QJsonObject{{"success", false},
                                                  {"message", "Time off overlaps a time off"}})),
                   false, false, false, true, true, "Time off overlaps a time off"},
        CreateCase{"CreateFails", 40, Answer::None,
                   onCreate(failing("POST", QStringLiteral("/time-off"), 500)), false, false, false,
                   true, true},
        // The time off exists: no invitation to create it again.
        CreateCase{"ThrowingStep", 40, Answer::None, {}, true, false, true, false}),
    [](const testing::TestParamInfo<CreateCase>& info) { return std::string(info.param.name); });

// The conflict dialog lists the overlapping bookings earliest first, whatever order the
// answer gives, with their phones formatted.
TEST(TimeOffConflictCards, EarliestFirstWithFormattedPhones) {
    const auto booking = [](const char* name, const char* from, const char* phone) {
        return AppointmentModel::fromJson(QJsonObject{
            {"fromDate", from},
            {"toDate", from},
            {"metadata", QJsonObject{{"customerName", name}, {"customerPhone", phone}}}});
    };
    // The order is mixed on purpose. "Next day" has the earliest hour, 14:00, but the latest date,
    // so sorting by the time of day alone would put it first. The booking without a date belongs
    // at the end.
    const QList<AppointmentModel> answer = {
        booking("Late", "2026-05-13T20:00:00.000Z", "5125552018"),
        booking("Undated", "", "5125552019"),
        booking("Early", "2026-05-13T15:00:00.000Z", "5125552017"),
        booking("Next day", "2026-05-14T14:00:00.000Z", "5125552016"),
    };
    QStringList names;
    QStringList phones;
    for (const AppointmentModel& a : TimeOffRepo::byStart(answer)) {
        const QVariantMap card = TimeOffRepo::appointmentView(a);
        names << card.value("name").toString();
        phones << card.value("phone").toString();
    }
    EXPECT_EQ(names, (QStringList{"Early", "Late", "Next day", "Undated"}));
    // Index 1 is "Late" after sorting, so this also shows that the phone number has moved along
    // with its booking.
    EXPECT_EQ(phones.at(1), QStringLiteral("(512) 555-2018"));
}

TEST(TimeOffDayBounds, WholeShopDaysInUtc) {
    struct Row {
        const char* zone;
        QDate first;
        QDate last;
        const char* from;
        const char* to;
    };
    // Both bounds belong to the range, the last one to the millisecond. In the first row New York
    // is five hours behind UTC, so 5 March starts at 05:00 UTC and 6 March ends at 04:59:59.999
    // UTC on the 7th. On the day of the spring change the offset falls to four hours, so the end
    // comes at 03:59:59.999.
    const Row rows[] = {
        {"America/New_York",
         {2025, 3, 5},
         {2025, 3, 6},
         "2025-03-05T05:00:00.000Z",
         "2025-03-07T04:59:59.999Z"},
        // The day of the spring change is 23 hours long.
        {"America/New_York",
         {2025, 3, 9},
         {2025, 3, 9},
         "2025-03-09T05:00:00.000Z",
         "2025-03-10T03:59:59.999Z"},
        // East of UTC: the first moment lies on the previous UTC date.
        {"Asia/Tokyo",
         {2025, 3, 5},
         {2025, 3, 5},
         "2025-03-04T15:00:00.000Z",
         "2025-03-05T14:59:59.999Z"},
    };
    // The zone is global and this test has no fixture to restore it. The loop uses EXPECT checks,
    // which do not leave the function, so a failing row still reaches the line that puts the zone
    // back.
    const QString previous = shopTimezoneName;
    for (const Row& r : rows) {
        shopTimezoneName = QString::fromLatin1(r.zone);
        TimeOffDTO dto;
        // The day counts by its own year, month and day whatever the time of day.
        dto.fromDate = DateTimeUtils::startOfDayAsUtc(QDateTime(r.first, QTime(23, 30)));
        // Ten past midnight still gives the end of that same day, so the bound does not depend on
        // how much of the day is left.
        dto.toDate = DateTimeUtils::endOfDayAsUtc(QDateTime(r.last, QTime(0, 10)));
        const QJsonObject json = dto.toJson();
        EXPECT_EQ(json.value("fromDate").toString(), QLatin1String(r.from)) << r.zone;
        EXPECT_EQ(json.value("toDate").toString(), QLatin1String(r.to)) << r.zone;
        // Neither field was set, and unset fields are left out of the JSON altogether, not sent as
        // null or empty.
        EXPECT_FALSE(json.contains("id"));
        EXPECT_FALSE(json.contains("type"));
    }
    shopTimezoneName = previous;
}
