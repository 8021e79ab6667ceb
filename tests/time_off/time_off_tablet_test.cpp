/*
 * Runs the staff time-off list from server to screen. Entries put into the store of m_server are
 * paged in by a StaffTimeOffCubit and read back through its state, its list model or the
 * TimeOffPage. Edits go the other way: editor, cubit, PUT body, store, and then the refreshed
 * list. The fixture tests therefore prepare the store and failure rules before they build the
 * cubit or page that loads from them. The two plain tests need no server and check the repeat
 * texts and the editor's day arithmetic.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

#include "screens/settings/staff_member/cubits/time_off/add_new_time_off_model.h"
#include "screens/settings/staff_member/cubits/time_off/repeat_type.h"
#include "screens/settings/staff_member/cubits/time_off/staff_time_off_cubit.h"
#include "support/coro_wait.h"
#include "support/model_tester.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "time_off_fixture.h"
#include "utils/app_clock.h"

namespace {

// Reduces cubit state and the server's request log to string lists, so that one comparison covers
// content, order and count together.
class TimeOffTabletTest : public TimeOffFixture {
protected:
    // An entry without an id becomes an empty string instead of being skipped, so the list keeps
    // one element for each row.
    static QStringList ids(const StaffTimeOffCubit& cubit) {
        QStringList out;
        for (const TimeOffDTO& t : cubit.state().timeOffs) {
            out << t.id.value_or(QString());
        }
        return out;
    }
    // Reads the whole request log, so it suits a test with one cubit. Several cubits in one test
    // need an offset into the log, as PagesEndAtTheFirstShortPage keeps.
    QStringList pagesAsked() const {
        QStringList pages;
        for (const LocalRequest& r : m_server->requests()) {
            if (r.method == "GET" && r.path.endsWith("/time-off")) {
                pages << r.query.queryItemValue("page");
            }
        }
        return pages;
    }
    // For n = 3 this gives extra-0, extra-1, extra-2: the tests expect the lowest index first
    // under the createdDate,desc sort.
    static QStringList expectedIds(int n) {
        QStringList out;
        for (int i = 0; i < n; ++i) {
            out << QStringLiteral("extra-%1").arg(i);
        }
        return out;
    }
};

}  // namespace

TEST_F(TimeOffTabletTest, PagesEndAtTheFirstShortPage) {
    struct Row {
        int entries;
        QStringList pages;
    };
    // A page holds 20 entries. With 20, page 0 is full and cannot be known as the last, so an
    // empty page 1 ends the list. With 45 the pages bring 20, 20 and 5. With 5, page 0 is already
    // short and nothing more is asked.
    for (const Row& r : {Row{20, {"0", "1"}}, Row{45, {"0", "1", "2"}}, Row{5, {"0"}}}) {
        // The rows share one server, so the previous row's entries must go before new ones are
        // added.
        m_server->store().collection(QStringLiteral("timeOffs")) = QJsonArray{};
        addEntries(r.entries, QStringLiteral("staff-2"));
        // The log also grows from row to row; requests from this index on belong to this row's
        // cubit.
        const qsizetype before = m_server->requests().size();
        StaffTimeOffCubit cubit(member(QStringLiteral("staff-2")));
        const ModelTester checked(cubit.list());
        // The cubit loads page 0 without being told to. Calling loadMore() before that page is in
        // could overlap the two requests and change the list of pages asked.
        ASSERT_TRUE(waitUntil([&] { return !ids(cubit).isEmpty(); }));
        // Each page is awaited before isFinished is read again: the body runs once for 20 entries,
        // twice for 45 and not at all for 5.
        while (!cubit.state().isFinished) {
            runTask(cubit.loadMore());
        }
        EXPECT_EQ(ids(cubit), expectedIds(r.entries)) << r.entries;
        EXPECT_EQ(cubit.list()->rowCount(), r.entries);
        QStringList asked;
        for (qsizetype i = before; i < m_server->requests().size(); ++i) {
            const LocalRequest& q = m_server->requests().at(i);
            if (q.method == "GET" && q.path.endsWith("/time-off")) {
                asked << q.query.queryItemValue("page");
                EXPECT_EQ(q.query.queryItemValue("size"), "20");
                // Fully decoded, so that a comma sent as %2C compares equal too.
                EXPECT_EQ(q.query.queryItemValue("sort", QUrl::FullyDecoded), "createdDate,desc");
            }
        }
        EXPECT_EQ(asked, r.pages) << r.entries;
    }
}

TEST_F(TimeOffTabletTest, AnEmptyListAsksForMoreAtOnceAndEndsInOrder) {
    // 25 entries make one full page of 20 and a short one of 5, so page 1 is the last.
    addEntries(25, QStringLiteral("staff-2"));
    // The first page answers late, so that page 1 arrives first.
    FailureRule slow;
    slow.method = "GET";
    slow.pathPrefix = QStringLiteral("/scheduling/v3/scheduling/providers/user-staff-2/time-off");
    slow.delayMs = 300;
    m_server->failures().add(slow);
    StaffTimeOffCubit cubit(member(QStringLiteral("staff-2")));
    const ModelTester checked(cubit.list());
    // The footer of the empty list is in view.
    cubit.onScrolled(0, 600, 80, 80);
    // Page 1 lands on the empty list first; page 0 then replaces it, and the footer,
    // still in view, asks for page 1 again.
    ASSERT_TRUE(waitUntil([&] { return cubit.state().isFinished && ids(cubit).size() == 25; }));
    // The 25 are 20 from page 0 and 5 from the second answer for page 1. Had the early five
    // stayed, they would stand in front or appear twice.
    EXPECT_EQ(ids(cubit), expectedIds(25));
    EXPECT_EQ(pagesAsked(), (QStringList{"0", "1", "1"}));
    // The counter follows the pages held, 0 and 1, and not the three requests made.
    EXPECT_EQ(cubit.state().page, 2);
}

TEST(TimeOffRepeat, TextsAndNames) {
    struct Row {
        std::optional<int> interval;
        std::optional<QString> type;
        const char* text;
    };
    // A type that is not known counts as days, so HOURLY with 2 reads "Every 2 Days". The text
    // needs both values: if either the interval or the type is missing, it is "No repeat".
    const Row rows[] = {{1, "MONTHLY", "Every 1 Month"},      {2, "MONTHLY", "Every 2 Months"},
                        {3, "DAILY", "Every 3 Days"},         {1, "WEEKLY", "Every 1 Week"},
                        {2, "HOURLY", "Every 2 Days"},        {2, std::nullopt, "No repeat"},
                        {std::nullopt, "WEEKLY", "No repeat"}};
    for (const Row& r : rows) {
        EXPECT_EQ(repeatText(r.interval, r.type), QLatin1String(r.text)) << r.text;
    }
    // The match is case-sensitive: lower-case "weekly" is not recognised and falls back to daily.
    EXPECT_EQ(repeatTypeFromText(QStringLiteral("weekly")), RepeatType::daily);
    EXPECT_EQ(repeatTypeName(repeatTypeFromText(QStringLiteral("MONTHLY"))), "MONTHLY");
}

TEST(TimeOffEditor, DayRules) {
    const QDate today(2026, 3, 2);
    // The clock stands at 15:30 so that the midnight defaults below prove the time of day is
    // dropped. The source is global and has to be reset at the end.
    AppClock::setSource([today] { return QDateTime(today, QTime(15, 30)); });
    {
        AddNewTimeOffModel adding(std::nullopt, nullptr);
        EXPECT_EQ(adding.start(), QDateTime(today, QTime(0, 0)));
        EXPECT_EQ(adding.end(), QDateTime(today.addDays(1), QTime(0, 0)));
        // A start after the end moves the end along; one before it leaves the end.
        adding.pickStart(QDateTime(today.addDays(5), QTime(0, 0)));
        // The end was 3 March; a start on 7 March pulls it to the same day. The next start, 4
        // March, lies before that end and so leaves it at 7 March.
        EXPECT_EQ(adding.end().date(), today.addDays(5));
        adding.pickStart(QDateTime(today.addDays(2), QTime(0, 0)));
        EXPECT_EQ(adding.end().date(), today.addDays(5));
    }
    // The end moves by interval times the length of the type: 1 day for type 0, 7 for type 1 and a
    // flat 30 for type 2. So type 1 with interval 3 gives 21 days, and one month from 2 March ends
    // on 1 April.
    struct Row {
        int type;
        int interval;
        int days;
    };
    // Across the 8 March change in the device's zone too: calendar days, not 24 hours.
    for (const Row& r : {Row{0, 3, 3}, Row{1, 3, 21}, Row{2, 1, 30}, Row{1, 1, 7}}) {
        AddNewTimeOffModel editor(std::nullopt, nullptr);
        editor.setRepeatType(r.type);
        EXPECT_EQ(editor.end().date(), today.addDays(1)) << "a type alone leaves the end";
        editor.setInterval(r.interval);
        // The time is compared as well: 21 times 24 hours from 2 March would end at 01:00 in a
        // zone that moves its clocks forward on 8 March.
        EXPECT_EQ(editor.end(), QDateTime(today.addDays(r.days), QTime(0, 0))) << r.type;
    }
    TimeOffDTO weekly;
    weekly.id = QStringLiteral("t");
    weekly.type = QStringLiteral("WEEKLY");
    weekly.interval = 2;
    // The "x" is no number and is dropped, while the days around it survive.
    weekly.onDay = QStringLiteral("1,3,x");
    AddNewTimeOffModel editing(weekly, nullptr);
    EXPECT_TRUE(editing.switchRecurring());
    EXPECT_TRUE(editing.optionalOpen());
    EXPECT_EQ(editing.selectedDays(), (QVariantList{1, 3}));
    // A toggle removes a day that is selected and appends one that is not: 1,3 becomes 3, then
    // 3,5. Days stay in the order of the taps, which is why the last check expects "3,1".
    editing.toggleDay(1);
    editing.toggleDay(5);
    EXPECT_EQ(editing.listWeeks(), QStringLiteral("3,5"));
    editing.toggleDay(3);
    editing.toggleDay(5);
    // Removing the last day leaves no value at all, not an empty string.
    EXPECT_EQ(editing.listWeeks(), std::nullopt);
    editing.toggleDay(3);
    editing.toggleDay(1);
    EXPECT_EQ(editing.listWeeks(), QStringLiteral("3,1"));
    // Removes the fixed clock so that later tests in the process do not run on 2 March.
    AppClock::setSource({});
}

TEST_F(TimeOffTabletTest, EditWithRecurringOffSendsNoRepeatAndKeepsTheNote) {
    addEntries(1, QStringLiteral("staff-2"));
    // A reference into the live store: the replace() below changes what the server will answer, so
    // it must come before the cubit is built and starts loading.
    QJsonArray& all = m_server->store().collection(QStringLiteral("timeOffs"));
    QJsonObject weekly = all.last().toObject();
    weekly.insert("type", "WEEKLY");
    weekly.insert("interval", 2);
    weekly.insert("onDay", "1,3");
    all.replace(all.size() - 1, weekly);
    StaffTimeOffCubit cubit(member(QStringLiteral("staff-2")));
    ASSERT_TRUE(waitUntil([&] { return cubit.list()->rowCount() == 1; }));
    // A copy, so the editor's input does not depend on the state's list, which changes after the
    // save.
    const TimeOffDTO entry = cubit.state().timeOffs.first();
    AddNewTimeOffModel editor(entry, &cubit);
    editor.setSwitchRecurring(false);
    bool closed = false;
    // Connected before save(), so the signal cannot be missed however soon it comes.
    QObject::connect(&editor, &AddNewTimeOffModel::closeRequested, [&] { closed = true; });
    editor.save();
    ASSERT_TRUE(waitUntil([&] { return closed; }));
    const QJsonObject body = QJsonDocument::fromJson(requestsTo("PUT", "").last().body).object();
    // With recurring off the body leaves out the note as well as the repeat keys. The weekly
    // editor test below shows the note being sent when the repeat stays on.
    for (const char* key : {"note", "type", "interval", "onDay"}) {
        EXPECT_FALSE(body.contains(QLatin1String(key))) << key;
    }
    // A key left out has two effects in the store: the old type disappears, but the old note
    // remains.
    const QJsonObject now = stored("staff-2").first().toObject();
    EXPECT_EQ(now.value("note").toString(), "Entry 0");
    EXPECT_FALSE(now.contains("type"));
    // The editor may close before the list shows the change, so the row's text is waited for.
    ASSERT_TRUE(waitUntil(
        [&] { return cubit.list()->index(0).data(TimeOffListModel::RepeatRole) == "No repeat"; }));
    EXPECT_EQ(cubit.list()->index(0).data(TimeOffListModel::NoteRole).toString(), "Entry 0");
}

// Through the tab as the staff record shows it: add over booked days (the conflict
// dialog), edit the new entry's end day, delete it.
TEST_F(TimeOffTabletTest, AddOverBookingsEditAndDeleteThroughTheTab) {
    load(QSize(1280, 800));
    QQuickItem* page =
        placePage(QStringLiteral("screens/settings/staff_member/views/TimeOffPage.qml"),
                  {{"staff", QVariant::fromValue(member())}});
    ASSERT_NE(page, nullptr);
    auto* timeOffs = page->property("cubit").value<StaffTimeOffCubit*>();
    ASSERT_NE(timeOffs, nullptr);
    const ModelTester checked(timeOffs->list());
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffCard0") != nullptr; }));
    // Later counts are relative to this one, because the member already has entries before the
    // test adds its own.
    const int before = stored().size();

    ASSERT_TRUE(tap("timeOffAdd"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("addNewTimeOff") != nullptr; }));
    capture("time_off_tablet_add");
    EXPECT_EQ(visibleItem("timeOffOptional"), nullptr);
    ASSERT_TRUE(tap("timeOffSave"));
    // Today and tomorrow hold Mia's bookings.
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffConflictDialog") != nullptr; }));
    capture("time_off_conflict_tablet");
    ASSERT_TRUE(tap("timeOffConflictCreate"));
    // The entry is stored only after the conflict is confirmed. The store is checked first, then
    // the closing of the editor.
    ASSERT_TRUE(waitUntil([&] { return stored().size() == before + 1; }));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("addNewTimeOff") == nullptr; }));
    const QJsonObject created = stored().last().toObject();
    const QString newId = created.value("id").toString();
    EXPECT_EQ(created.value("note").toString(), "");
    EXPECT_FALSE(created.contains("type"));
    auto* cubit = page->property("cubit").value<StaffTimeOffCubit*>();
    ASSERT_NE(cubit, nullptr);
    // Reloaded from page 0: the newest created comes first.
    ASSERT_TRUE(waitUntil([&] { return !ids(*cubit).isEmpty() && ids(*cubit).first() == newId; }));
    capture("time_off_tablet_list");

    // The new entry now heads the list, so card 0 and, later, delete button 0 both refer to it.
    ASSERT_TRUE(tap("timeOffCard0"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("addNewTimeOff") != nullptr; }));
    ASSERT_TRUE(tap("timeOffEndDay"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("calendarPopoverView") != nullptr; }));
    const QDate end = cubit->state().timeOffs.first().toDate->date();
    const QDate target = end.addDays(1);
    // Day cells are found by day number alone, so the right month must be showing: from 31 March
    // the target is 1 April, and without the step the tap would hit 1 March.
    if (target.month() != end.month()) {
        ASSERT_TRUE(tap("calendarNext"));
    }
    ASSERT_TRUE(tap(QStringLiteral("calendarDay%1").arg(target.day())));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("calendarPopoverView") == nullptr; }));
    ASSERT_TRUE(tap("timeOffSave"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("addNewTimeOff") == nullptr; }));
    ASSERT_TRUE(
        waitUntil([&] { return cubit->state().timeOffs.first().toDate->date() == target; }));
    // The list kept its other rows; the stored entry ends on the picked shop day.
    const QString toText = stored().last().toObject().value("toDate").toString();
    // The stored text is a moment in time. Read in another zone it can fall on a neighbouring day,
    // so it is converted to the shop's zone before the date is taken.
    EXPECT_EQ(QDateTime::fromString(toText, Qt::ISODateWithMs)
                  .toTimeZone(QTimeZone("America/Chicago"))
                  .date(),
              target);

    ASSERT_TRUE(tap("timeOffDelete0"));
    ASSERT_TRUE(waitUntil([&] { return stored().size() == before; }));
    ASSERT_TRUE(waitUntil([&] { return ids(*cubit).indexOf(newId) < 0; }));
    EXPECT_EQ(cubit->list()->rowCount(), before);
}

// An entry with a weekly repeat opens with its "Optional" section: a weekday tapped
// through the editor reaches the saved rule.
TEST_F(TimeOffTabletTest, WeeklyRepeatEditedThroughTheEditor) {
    addEntries(1, QStringLiteral("staff-2"));
    QJsonArray& all = m_server->store().collection(QStringLiteral("timeOffs"));
    QJsonObject weekly = all.last().toObject();
    weekly.insert("type", "WEEKLY");
    weekly.insert("interval", 2);
    // Stored out of order on purpose: the saved "3,1,5" then shows that the editor appends the
    // tapped day and does not sort.
    weekly.insert("onDay", "3,1");
    all.replace(all.size() - 1, weekly);
    load(QSize(1280, 800));
    QQuickItem* page =
        placePage(QStringLiteral("screens/settings/staff_member/views/TimeOffPage.qml"),
                  {{"staff", QVariant::fromValue(member(QStringLiteral("staff-2")))}});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return visibleItem("timeOffCard0") != nullptr; }));
    EXPECT_EQ(textOf(visibleItem("timeOffRepeat")), "Every 2 Weeks");
    ASSERT_TRUE(tap("timeOffCard0"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("buildWeekList") != nullptr; }));
    EXPECT_EQ(visibleItem("weekDay_3")->property("selected").toBool(), true);
    EXPECT_EQ(visibleItem("weekDay_5")->property("selected").toBool(), false);
    ASSERT_TRUE(tap("weekDay_5"));
    capture("time_off_tablet_weekly_editor");
    ASSERT_TRUE(tap("timeOffSave"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("addNewTimeOff") == nullptr; }));
    const QJsonObject body = QJsonDocument::fromJson(requestsTo("PUT", "").last().body).object();
    EXPECT_EQ(body.value("onDay").toString(), "3,1,5");
    EXPECT_EQ(body.value("type").toString(), "WEEKLY");
    EXPECT_EQ(body.value("interval").toInt(), 2);
    EXPECT_EQ(body.value("note").toString(), "Entry 0");
}
