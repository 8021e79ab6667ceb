/*
 * Checks how audit events read from JSON are turned into display text, appointment times, item
 * lists and diffs, and how they are written back. Most tests are tables of JSON text and expected
 * result, run through event(), which parses the text and builds an ActivityDto. Tests that depend
 * on a shop's local time create a ShopZoneScope before reading any event and keep it until they
 * end. The last tests cover a page of events and the lookup functions for action types.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTimeZone>

#include "activity_test_support.h"
#include "models_appointments/record_test_support.h"

namespace {

// One input and its expected text, used by both the actor and the source tests; nullopt means that
// no text at all is given, which differs from an empty string.
struct ActorCase {
    const char* json;
    std::optional<QString> expected;
};

TEST(ActivityDto, ActorDisplayNameJoinsAddressAndRoleLabel) {
    // With an address the result is "address - label", and the separator stays even when the role
    // is missing. With a role alone only the label is given, and with neither, or with both empty,
    // there is no result. A role without a label of its own, such as MANAGER, is shown as it came.
    const ActorCase cases[] = {
        {R"({})", std::nullopt},
        {R"({"actor_role": "", "actor_email": ""})", std::nullopt},
        {R"({"actor_role": "ROLE_PROVIDER", "actor_email": "a@b.co"})",
         QStringLiteral("a@b.co - Staff")},
        {R"({"actor_role": "STAFF", "actor_email": "a@b.co"})", QStringLiteral("a@b.co - Staff")},
        {R"({"actor_role": "MANAGER", "actor_email": "a@b.co"})",
         QStringLiteral("a@b.co - MANAGER")},
        {R"({"actor_email": "a@b.co"})", QStringLiteral("a@b.co - ")},
        {R"({"actor_role": "ROLE_SHOP_ADMIN"})", QStringLiteral("Owner")},
        {R"({"actor_role": "SUB_ADMIN"})", QStringLiteral("Sub Admin")},
        {R"({"actor_role": "ROLE_ANONYMOUS"})", QStringLiteral("Guest")},
    };
    for (const ActorCase& c : cases) {
        // Printing the JSON names the failing row. Text that does not parse becomes an empty
        // object in event(), so a typing error in a case behaves like {}.
        EXPECT_EQ(event(c.json).actorDisplayName(), c.expected) << c.json;
    }
}

TEST(ActivityDto, SourceIsLookedForInMetadataThenBefore) {
    // The source may stand in metadata, directly in before, or in the metadata inside before.
    // Unknown text such as KIOSK is shown unchanged, while an empty or non-text source counts as
    // absent instead of raising an error.
    const ActorCase cases[] = {
        {R"({"metadata": {"source": "SHOP_APP"}})", QStringLiteral("from Shop App")},
        {R"({"metadata": {"source": "CHECKIN_APP"}})", QStringLiteral("from Check-in")},
        {R"({"before": {"source": "CHECKIN_SITE"}})", QStringLiteral("from Check-in")},
        {R"({"before": {"metadata": {"source": "PLUMEO_AI"}}})", QStringLiteral("from PLUMEO AI")},
        {R"({"metadata": {"source": "KIOSK"}})", QStringLiteral("from KIOSK")},
        {R"({"metadata": {"source": ""}})", std::nullopt},
        {R"({"metadata": {"source": 3}})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const ActorCase& c : cases) {
        EXPECT_EQ(event(c.json).fromSource(), c.expected) << c.json;
    }
}

TEST(ActivityDto, BookingIdShowsTheLastFiveCharacters) {
    // Ten characters "a1b2c3d4e5" are cut to "3d4e5"; an id of five or fewer is kept whole,
    // without padding. An empty id gives no result rather than a lone "#".
    EXPECT_EQ(event(R"({"resource_id": "a1b2c3d4e5"})").bookingId(), QStringLiteral("#3d4e5"));
    EXPECT_EQ(event(R"({"resource_id": "12345"})").bookingId(), QStringLiteral("#12345"));
    EXPECT_EQ(event(R"({"resource_id": "42"})").bookingId(), QStringLiteral("#42"));
    EXPECT_EQ(event(R"({"resource_id": ""})").bookingId(), std::nullopt);
    EXPECT_EQ(event(R"({})").bookingId(), std::nullopt);
}

// Here the expected text is plain, not optional, because describeActivity gives an empty sentence
// when it has nothing to say.
struct SentenceCase {
    const char* json;
    const char* expected;
};

TEST(ActivityDto, SentenceHasTheActionsPartsInOrder) {
    // Expected times are in this zone: 19:15 UTC is 02:15 PM in New York on 3 March, five hours
    // behind because summer time has not begun. Without a fixed zone the sentences would have no
    // single right answer.
    const ShopZoneScope zone(QStringLiteral("America/New_York"));
    // Parts follow the order source, action phrase, tab or name or date, provider, note, and each
    // action picks its own: a deleted appointment drops its note and a deleted blocked time its
    // provider. For blocked time, the provider in the after item's metadata wins over the one in
    // before, so Anna is shown and not Bea; for a category, the name in before wins. "ALL" gives
    // the word All, while "All" is no known action and leaves just the source.
    const SentenceCase cases[] = {
        {R"({"action": "CREATE_APPOINTMENT", "metadata": {"source": "SHOP_APP"},
             "before": {"note": "bring photos"},
             "after": [{"id": "1", "fromDate": "2025-03-03T19:15:00Z"}]})",
         "from Shop App created appointment on Mar 03 2025 at 02:15 PM *note: bring photos"},
        {R"({"action": "EDIT_STAFF", "metadata": {"source": "SHOP_APP", "tab": "Permissions"},
             "before": {"firstName": "Anna"}, "after": {}})",
         "from Shop App edited staff (Permissions) staff Anna"},
        {R"({"action": "EDIT_STAFF", "metadata": {}, "after": {"firstName": "Bea"}})",
         "edited staff staff Bea"},
        // No fromDate on the after side: the before side's date is taken.
        {R"({"action": "EDIT_APPOINTMENT", "before": {"fromDate": "2025-03-03T14:15:00-05:00"},
             "after": [{"id": "1"}]})",
         "edited appointment on Mar 03 2025 at 02:15 PM"},
        // An object after side has no items, and no date without one before.
        {R"({"action": "CREATE_APPOINTMENT", "after": {"fromDate": "2025-03-03T14:15:00Z"}})",
         "created appointment"},
        {R"({"action": "UPDATE_APPOINTMENT_STATUS", "metadata": {"source": "CUSTOMER_APP"}})",
         "from Customer App updated appointment"},
        {R"({"action": "DELETE_APPOINTMENT", "before": {"note": "x"}})", "cancelled appointment"},
        {R"({"action": "CREATE_BLOCKED_TIME",
             "after": [{"fromDate": "2025-03-03T14:00:00Z", "metadata": {"providerName": "Anna"}}],
             "before": {"providerName": "Bea", "note": "lunch"}})",
         "created blocked time on Mar 03 2025 at 09:00 AM with Anna *note: lunch"},
        {R"({"action": "EDIT_BLOCKED_TIME", "after": [{"metadata": {}}], "before": {"providerName": "Bea"}})",
         "edited blocked time with Bea"},
        {R"({"action": "EDIT_BLOCKED_TIME", "after": []})", "edited blocked time"},
        {R"({"action": "DELETE_BLOCKED_TIME", "before": {"providerName": "Bea"}})",
         "cancelled blocked time"},
        {R"({"action": "CREATE_STAFF", "after": {"name": "Cleo"}})", "created staff staff Cleo"},
        {R"({"action": "DELETE_STAFF", "before": {"firstName": "Dan"}})",
         "deleted staff staff Dan"},
        {R"({"action": "CREATE_TIME_OFF", "before": {"name": "x"}})", "created time off"},
        {R"({"action": "DELETE_TIME_OFF"})", "cancelled time off"},
        {R"({"action": "EDIT_CATEGORY", "before": {"name": "Nails"}, "after": {"name": "Hands"}})",
         "edited category Nails"},
        {R"({"action": "DELETE_SERVICE", "after": [{"name": "x"}], "before": {"firstName": "Gel"}})",
         "cancelled service Gel"},
        {R"({"action": "ALL", "metadata": {"source": "ADMIN_SITE"}})", "from Admin Site All"},
        {R"({"action": "All", "metadata": {"source": "ADMIN_SITE"}})", "from Admin Site"},
        {R"({"action": "SOMETHING_ELSE"})", ""},
        // A note of blanks is not empty.
        {R"({"action": "CREATE_APPOINTMENT", "before": {"note": "  "}})",
         "created appointment *note:   "},
    };
    for (const SentenceCase& c : cases) {
        // describeActivity joins with single spaces but does not trim the note, so blanks inside
        // an expected text are significant.
        EXPECT_EQ(event(c.json).describeActivity(), QString::fromUtf8(c.expected)) << c.json;
    }
}

TEST(ActivityDto, AppointmentTimeFallsBackAndSurvivesBadDates) {
    const ShopZoneScope zone(QStringLiteral("America/New_York"));
    // A date that is not text is a logged failure and gives no time.
    EXPECT_EQ(event(R"({"after": [{"fromDate": 5}]})").appointmentTime(), std::nullopt);
    // An empty date counts as missing, unlike unreadable text, which gives a fallback date below.
    EXPECT_EQ(event(R"({"before": {"fromDate": ""}})").appointmentTime(), std::nullopt);
    // An unreadable text shows 1 January 1970 in the shop's zone.
    const auto bad = event(R"({"before": {"fromDate": "soon"}})").appointmentTime();
    ASSERT_TRUE(bad.has_value());
    // The fallback is 1 January in the shop's own zone. The UTC epoch converted to New York would
    // fall on 31 December 1969 and fail here.
    EXPECT_EQ(bad->date(), QDate(1970, 1, 1));
    EXPECT_EQ(bad->timeZone().id(), QByteArray("America/New_York"));
}

TEST(ActivityDto, ItemsKeepOnlyObjects) {
    // Of the four entries in before, two are objects. The number and the string are dropped
    // without an error and leave no gap, so "b" moves from index 3 to index 1.
    const ActivityDto e = event(R"({"before": {"items": [{"id": "a"}, 3, "x", {"id": "b"}]},
                                   "after": [null, {"id": "c"}]})");
    ASSERT_EQ(e.beforeItems().size(), 2);
    EXPECT_EQ(e.beforeItems().at(1).value(QStringLiteral("id")).toString(), QStringLiteral("b"));
    ASSERT_EQ(e.afterItems().size(), 1);
    // Only an array counts as a list of items; a single object is not wrapped into one.
    EXPECT_TRUE(event(R"({"after": {"id": "c"}})").afterItems().isEmpty());
}

TEST(ActivityDto, ComputedDiffsAreComputedOnce) {
    // The event is kept in a variable because both calls must ask the same object for its stored
    // result.
    const ActivityDto e = event(R"({"action": "CREATE_APPOINTMENT", "after": [{"id": "1"}]})");
    const QList<ActivityDiff>& first = e.computedDiffs();
    const QList<ActivityDiff>& second = e.computedDiffs();
    // Comparing addresses, not contents, proves that the second call returns the same stored list;
    // a fresh list with equal entries would fail.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.size(), 1);
}

TEST(ActivityDto, ReaderAcceptsTheWireShapesAndRejectsWrongKinds) {
    const ActivityDto e =
        event(R"({"action": "edit_appointment", "timestamp": "2025-03-03T10:00:00Z",
                                   "after": [1, 2], "metadata": null})");
    EXPECT_EQ(e.action, std::nullopt);  // lower case is not a member's upper-cased value
    ASSERT_TRUE(e.timestamp.has_value());
    // The time is held as local time, so the instant is compared in UTC and the test passes in
    // whatever zone the machine uses.
    EXPECT_EQ(e.timestamp->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(e.timestamp->toUTC(), QDateTime(QDate(2025, 3, 3), QTime(10, 0), Qt::UTC));
    // A timestamp of the wrong kind or with unreadable text is dropped, whereas the wrong kinds
    // further down throw and fail the whole event.
    EXPECT_EQ(event(R"({"timestamp": 12})").timestamp, std::nullopt);
    EXPECT_EQ(event(R"({"timestamp": "later"})").timestamp, std::nullopt);
    EXPECT_THROW(event(R"({"actor_role": 1})"), JsonTypeError);
    EXPECT_THROW(event(R"({"before": []})"), JsonTypeError);
    EXPECT_THROW(event(R"({"metadata": "x"})"), JsonTypeError);

    const QJsonObject written = e.toJson();
    // An unset action is written as an explicit null: a missing key would read as undefined, which
    // does not equal QJsonValue().
    EXPECT_EQ(written.value(QStringLiteral("action")), QJsonValue());
    // The after array is written back whole, including entries that are not objects and that
    // afterItems() would skip.
    EXPECT_EQ(written.value(QStringLiteral("after")).toArray().size(), 2);
    EXPECT_EQ(event(R"({"action": "EDIT_APPOINTMENT"})").toJson().value(QStringLiteral("action")),
              QJsonValue(QStringLiteral("EDIT_APPOINTMENT")));
    EXPECT_EQ(ActivityDto::fromJson(written).timestamp, e.timestamp);
}

TEST(ActivityDto, TrailPageReadsEventsAndCursor) {
    const AuditTrailResponseDto page = AuditTrailResponseDto::fromJson(
        object(R"({"events": [{"action": "CREATE_STAFF"}], "hasMore": true, "cursor": "abc"})"));
    ASSERT_TRUE(page.events.has_value());
    EXPECT_EQ(page.events->size(), 1);
    EXPECT_EQ(page.hasMore, true);
    EXPECT_EQ(page.cursor, QStringLiteral("abc"));
    // A missing list stays unset, so it can be told from a page with an empty list.
    EXPECT_FALSE(AuditTrailResponseDto::fromJson(QJsonObject()).events.has_value());
    // One entry that is not an object fails the whole page instead of being skipped.
    EXPECT_THROW(AuditTrailResponseDto::fromJson(object(R"({"events": [1]})")), JsonTypeError);
    EXPECT_EQ(page.toJson().value(QStringLiteral("events")).toArray().size(), 1);
}

TEST(ActivityType, TraitsAndQuickFilters) {
    EXPECT_EQ(activityTypeValue(ActivityType::delete_), QStringLiteral("DELETE_APPOINTMENT"));
    EXPECT_EQ(activityTypeTitle(ActivityType::updateStatus), QStringLiteral("Edit"));
    EXPECT_EQ(activityTypePhrase(ActivityType::deleteStaff), QStringLiteral("deleted staff"));
    // The list comparison also fixes the order of the filters, not just which ones are present.
    EXPECT_EQ(activityTypeQuickFilters(),
              (QList<ActivityType>{ActivityType::all, ActivityType::create, ActivityType::edit,
                                   ActivityType::delete_}));
    EXPECT_EQ(ActivityTypeConverter::fromJson(QJsonValue(QStringLiteral("DELETE_SERVICE"))),
              ActivityType::deleteService);
    // A value that is not text gives none instead of throwing.
    EXPECT_EQ(ActivityTypeConverter::fromJson(QJsonValue(7)), std::nullopt);
}

}  // namespace
