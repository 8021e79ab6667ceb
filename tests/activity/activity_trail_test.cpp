/*
 * Tests the trail's logic without a server or a window: which records a filter keeps, when reading
 * page after page stops, and how records fall into days. record() and pageOf() build the input,
 * and Pages plays the service by counting calls and answering from a script. The collecting
 * coroutine is run to its end by runTask, so the checks after it see the final batch and call
 * count.
 */
#include <gtest/gtest.h>

#include <QJsonObject>

#include "screens/notification/activity_cubit.h"
#include "support/coro_wait.h"

namespace {

using activity_trail::Batch;

// The default time serves tests that look only at the action; the Z makes it UTC whatever the
// machine's time zone.
ActivityDto record(std::optional<ActivityType> action, const char* utc = "2026-12-20T10:00:00Z") {
    ActivityDto d;
    d.action = action;
    d.timestamp = QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODate);
    return d;
}

// Each filter covers a family of actions: edit also keeps updateStatus and editTimeOff. A record
// without an action passes under all but not under create.
TEST(ActivityTrail, QuickFilters) {
    struct Case {
        ActivityType filter;
        std::optional<ActivityType> action;
        bool kept;
    };
    const Case cases[] = {
        {ActivityType::edit, ActivityType::updateStatus, true},
        {ActivityType::edit, ActivityType::editTimeOff, true},
        {ActivityType::edit, ActivityType::createService, false},
        {ActivityType::create, ActivityType::createCategory, true},
        {ActivityType::delete_, ActivityType::deleteBlock, true},
        {ActivityType::delete_, ActivityType::editBlock, false},
        {ActivityType::all, std::nullopt, true},
        {ActivityType::create, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // A failing case prints its filter and action as numbers, with -1 for no action.
        EXPECT_EQ(activity_trail::matches(record(c.action), c.filter), c.kept)
            << static_cast<int>(c.filter) << " " << (c.action ? static_cast<int>(*c.action) : -1);
    }
}

// A service of pages: each call gives the next scripted page.
struct Pages {
    int calls = 0;
    std::function<BaseResponse<AuditTrailResponseDto>(int call, std::optional<QString> cursor)>
        page;
    // The returned function holds this, so the Pages object must outlive every call of it.
    activity_trail::PageReader reader() {
        return
            [this](
                std::optional<QString> cursor) -> QCoro::Task<BaseResponse<AuditTrailResponseDto>> {
                const int n = calls++;
                // The inner lambda captures nothing and takes the response as a parameter, which
                // the coroutine frame keeps. Captures would live in the temporary lambda, which
                // may be gone when the coroutine resumes.
                return [](BaseResponse<AuditTrailResponseDto> r)
                           -> QCoro::Task<BaseResponse<AuditTrailResponseDto>> {
                    co_return r;
                }(page(n, cursor));
            };
    }
};

// All events of a page are copies of one record, so a filter keeps either the whole page or none
// of it.
BaseResponse<AuditTrailResponseDto> pageOf(int events, ActivityType action, bool more,
                                           std::optional<QString> cursor) {
    AuditTrailResponseDto d;
    d.events = QList<ActivityDto>(events, record(action));
    d.hasMore = more;
    d.cursor = cursor;
    BaseResponse<AuditTrailResponseDto> r;
    r.success = true;
    r.data = d;
    return r;
}

// Each case ends the reading for a different reason, and the number of calls shows that it stopped
// there. In the first, 100 records are enough after one call although the page says there is more.
TEST(ActivityTrail, CollectionEnds) {
    struct Case {
        const char* what;
        ActivityType filter;
        std::function<BaseResponse<AuditTrailResponseDto>(int, std::optional<QString>)> page;
        int calls;
        int records;
    };
    const Case cases[] = {
        {"a full page reaches the target", ActivityType::all,
         [](int n, auto) { return pageOf(100, ActivityType::create, true, QString::number(n)); }, 1,
         100},
        {"a filter matching nothing reads on until an empty page", ActivityType::delete_,
         [](int n, auto) {
             // Calls 0, 1 and 2 give 100 records the filter drops; call 3 gives an empty page and
             // ends the reading, hence 4 calls and 0 records.
             return pageOf(n < 3 ? 100 : 0, ActivityType::create, true, QString::number(n));
         },
         4, 0},
        {"a cursor that does not move stops", ActivityType::delete_,
         [](int, auto) { return pageOf(10, ActivityType::create, true, QStringLiteral("same")); },
         2, 0},
        {"at most twenty pages", ActivityType::delete_,
         [](int n, auto) { return pageOf(5, ActivityType::create, true, QString::number(n)); }, 20,
         0},
        {"no more", ActivityType::all,
         [](int, auto) { return pageOf(7, ActivityType::edit, false, std::nullopt); }, 1, 7},
        {"an unsuccessful page", ActivityType::all,
         [](int, auto) {
             BaseResponse<AuditTrailResponseDto> r = pageOf(7, ActivityType::edit, true, "x");
             // The page still carries seven records, so a result of 0 shows that they are ignored
             // when success is false.
             r.success = false;
             return r;
         },
         1, 0},
    };
    for (const Case& c : cases) {
        Pages pages;
        pages.page = c.page;
        const Batch b = runTask(activity_trail::collect(pages.reader(), std::nullopt, c.filter));
        EXPECT_EQ(pages.calls, c.calls) << c.what;
        EXPECT_EQ(b.records.size(), c.records) << c.what;
    }
}

// The same records are grouped in two time zones to show that the zone given, not UTC, decides the
// day.
TEST(ActivityTrail, GroupsByTheShopsDay) {
    const QTimeZone chicago("America/Chicago");
    // 03:00 UTC on the 21st is still the 20th in Chicago.
    const QList<ActivityDto> records{record(ActivityType::create, "2026-12-21T03:00:00Z"),
                                     record(ActivityType::edit, "2026-12-20T15:00:00Z"),
                                     record(ActivityType::edit, "2026-12-21T15:00:00Z")};
    ActivityDto untimed = record(ActivityType::create);
    untimed.timestamp.reset();
    QList<ActivityDto> all = records;
    all.append(untimed);
    const QList<ActivityGroup> groups = activity_trail::groupActivities(all, chicago);
    // Chicago is six hours behind UTC in December, so the first two records fall on the 20th and
    // the third on the 21st. The record without a time gets no group.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.at(0).day, QDate(2026, 12, 20));
    EXPECT_EQ(groups.at(0).records.size(), 2);
    EXPECT_EQ(groups.at(1).day, QDate(2026, 12, 21));
    const QList<ActivityGroup> utc = activity_trail::groupActivities(records, QTimeZone::utc());
    // In UTC the first record falls on the 21st and that day now leads, so groups follow the first
    // appearance of their day rather than the calendar.
    EXPECT_EQ(utc.at(0).day, QDate(2026, 12, 21));
}

}  // namespace
