/*
 * Checks how review records are read from JSON and how a star count and an update time are worked
 * out from them. The same facts can arrive under two sets of keys, so the first tests settle which
 * key wins and what happens when a value can't be understood. Some dates are parsed during the
 * read and fail it, while others are held as text and give no value when asked for. The later
 * tests read a whole page and a saved reply, where the reviews, paging data and reply are nested
 * records.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "json_text.h"
#include "models/base/json_reader.h"
#include "models/google_review/res_google_review3.h"

namespace {

// A type error from the read passes straight through, which the EXPECT_THROW checks below rely on.
GoogleReviewModel review(const char* json) {
    return GoogleReviewModel::fromJson(obj(json));
}

TEST(ReviewRecords, StarRateFromEitherKeySet) {
    EXPECT_EQ(review(R"({"star": 4, "starRating": "TWO"})").starRate(), 4);
    EXPECT_EQ(review(R"({"star": 3.7})").starRate(), 3);
    // Only the exact upper-case words count: "five", an unknown word and an empty one give no
    // rating rather than zero.
    const std::pair<const char*, std::optional<int>> words[] = {{"ONE", 1},
                                                                {"TWO", 2},
                                                                {"THREE", 3},
                                                                {"FOUR", 4},
                                                                {"FIVE", 5},
                                                                {"five", std::nullopt},
                                                                {"SIX", std::nullopt},
                                                                {"", std::nullopt}};
    for (const auto& [word, stars] : words) {
        // The field is set directly and star stays unset, so starRate has to fall back to the word
        // and agree with _starRating.
        GoogleReviewModel r;
        r.starRating = QString::fromLatin1(word);
        EXPECT_EQ(r.starRate(), stars) << word;
        EXPECT_EQ(r._starRating(), stars) << word;
    }
    EXPECT_EQ(review("{}").starRate(), std::nullopt);
}

TEST(ReviewRecords, UpdateTimeStrictAndLenient) {
    // With both keys present updateTime decides, so the result is in 2026 and not 2020.
    const auto listing =
        review(R"({"updateTime": "2026-05-01T10:00:00Z", "updatedDate": "2020-01-01"})");
    EXPECT_EQ(listing.updateD(), QDateTime(QDate(2026, 5, 1), QTime(10, 0), QTimeZone::utc()));

    // Text under updatedDate is not checked by the read; it only yields no time later. The same
    // text under updateTime fails the read further down.
    EXPECT_EQ(review(R"({"updatedDate": "not a date"})").updateD(), std::nullopt);
    EXPECT_EQ(review("{}").updateD(), std::nullopt);
    // A space instead of "T" is accepted here. Converting to UTC before comparing keeps the result
    // independent of the machine's time zone.
    const auto older = review(R"({"updatedDate": "2026-05-01 10:30:00Z"})").updateD();
    ASSERT_TRUE(older.has_value());
    EXPECT_EQ(older->toUTC().time(), QTime(10, 30));

    EXPECT_THROW(review(R"({"updateTime": "not a date"})"), JsonTypeError);
    EXPECT_THROW(review(R"({"createTime": "soon"})"), JsonTypeError);
    EXPECT_THROW(review(R"({"createdDate": 5})"), JsonTypeError);
    EXPECT_THROW(review(R"({"reviewer": {"isAnonymous": "no"}})"), JsonTypeError);
}

TEST(ReviewRecords, PageWithPaginationAndTotals) {
    const ResGoogleReview3 page = ResGoogleReview3::fromJson(obj(R"({
        "reviews": [{"reviewId": "r1", "comment": "Lovely", "starRating": "FIVE",
                     "reviewer": {"displayName": "Kim", "profilePhotoUrl": "https://p/1", "isAnonymous": false},
                     "reviewReply": {"comment": "Thanks!", "updateTime": "yesterday"}}],
        "pagination": {"pageSize": 10, "nextPageToken": "t2", "hasNextPage": true, "totalReviews": 11},
        "locationInfo": {"locationName": "Lotus", "averageRating": 4.5, "totalReviewCount": 11},
        "totalReviewCount": 11.8, "averageRating": 5})"));
    // Stops the test before first() is called on an empty list.
    ASSERT_EQ(page.reviews->size(), 1);
    const GoogleReviewModel& r = page.reviews->first();
    EXPECT_EQ(r.reviewer->displayName, QStringLiteral("Kim"));
    EXPECT_EQ(r.reviewReply->updateTime, QStringLiteral("yesterday"));  // kept as text
    EXPECT_EQ(page.pagination->nextPageToken, QStringLiteral("t2"));
    // The total arrives as 11.8 and is cut to 11, while the average below keeps its type as a
    // floating-point number.
    EXPECT_EQ(page.totalReviewCount, 11);
    EXPECT_EQ(page.averageRating, 5.0);

    // A null token leaves the paging record present with its token unset, whereas a missing
    // "pagination" leaves the whole record unset.
    const auto last = ResGoogleReview3::fromJson(obj(R"({"pagination": {"nextPageToken": null}})"));
    EXPECT_EQ(last.pagination->nextPageToken, std::nullopt);
    EXPECT_FALSE(ResGoogleReview3::fromJson({}).pagination.has_value());

    // Each text has one value of the wrong kind, at the top, inside a list or in a nested record,
    // and each must fail the whole page.
    for (const char* bad :
         {R"({"reviews": {}})", R"({"reviews": [1]})", R"({"pagination": {"hasNextPage": 1}})",
          R"({"locationInfo": {"locationName": 3}})", R"({"averageRating": "5"})"}) {
        EXPECT_THROW(ResGoogleReview3::fromJson(obj(bad)), JsonTypeError) << bad;
    }
}

// The reply's time stays text even when it is a valid timestamp, and a message of the wrong kind
// fails the read.
TEST(ReviewRecords, SavedReply) {
    const auto saved = ResReviewReplyModel::fromJson(obj(
        R"({"message": "ok", "result": {"comment": "Thanks", "updateTime": "2026-05-01T10:00:00Z"}})"));
    EXPECT_EQ(saved.result->comment, QStringLiteral("Thanks"));
    EXPECT_EQ(saved.result->updateTime, QStringLiteral("2026-05-01T10:00:00Z"));
    EXPECT_THROW(ResReviewReplyModel::fromJson(obj(R"({"message": 1})")), JsonTypeError);
}

}  // namespace
