/*
 * Checks how JSON answers are decoded into typed envelopes. The reader passed to BaseResponse
 * decides how the data field is decoded, while success, statusCode and message are handled alike
 * for the readers used here. Absent and null fields become empty optionals, numbers with a
 * fraction are cut to integers, and a value of the wrong kind throws JsonTypeError unless the
 * reader is lenient about it. The paged envelopes follow the same rules.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "models/base/payload_readers.h"
#include "models/paging_response/base_paginate_response.h"
#include "models/timezone/timezone_dto.h"

namespace {

// Malformed text, or JSON that is not an object, gives an empty object and no error, so a typo in
// a test's JSON looks like an envelope without fields.
QJsonObject parse(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// Callers name just the reader; its Type fixes the type of data, and a default-built reader is
// enough.
template <typename Reader>
auto read(const char* json, Reader reader = {}) {
    return BaseResponse<typename Reader::Type>::fromJson(parse(json), reader);
}

TEST(BaseResponse, FieldsAreOptionalAndIntegersAreCut) {
    const auto only = read<payload::Raw>(R"({"success": true})");
    EXPECT_EQ(only.success, true);
    EXPECT_FALSE(only.statusCode || only.data || only.message);

    // Fractions are cut towards zero, not rounded or floored: 200.9 gives 200, and -2.9 gives -2
    // rather than -3.
    EXPECT_EQ(read<payload::Raw>(R"({"statusCode": 200.9})").statusCode, 200);
    EXPECT_EQ(read<payload::Raw>(R"({"statusCode": -2.9})").statusCode, -2);
    EXPECT_FALSE(read<payload::Text>(R"({"data": null, "message": null})").data.has_value());
}

TEST(BaseResponse, WrongKindsAreTypeErrors) {
    for (const char* json :
         {R"({"statusCode": "200"})", R"({"success": 1})", R"({"message": 3})", R"({"data": 5})"}) {
        EXPECT_THROW(read<payload::Record<TimezoneDTO>>(json), JsonTypeError) << json;
    }
    EXPECT_THROW(read<payload::Text>(R"({"data": true})"), JsonTypeError);
    EXPECT_THROW(read<payload::Boolean>(R"({"data": "true"})"), JsonTypeError);
    // Elements are checked too: one number among the expected objects fails the whole list.
    EXPECT_THROW(read<payload::List<TimezoneDTO>>(R"({"data": [1]})"), JsonTypeError);
}

TEST(BaseResponse, ListsStrictAndLenient) {
    const auto zones = read<payload::List<TimezoneDTO>>(
        R"({"data": [{"id": "US/Eastern", "offset": "-05:00"}, {"id": "Asia/Tokyo"}]})");
    ASSERT_EQ(zones.data->size(), 2);
    EXPECT_EQ(zones.data->at(0).offset, QStringLiteral("-05:00"));
    EXPECT_EQ(zones.data->at(1).id, QStringLiteral("Asia/Tokyo"));
    // An object where a list is expected is a failure, not an empty calendar.
    EXPECT_THROW(read<payload::List<TimezoneDTO>>(R"({"data": {}})"), JsonTypeError);
    // The lenient reader yields a list that is present but empty, whereas null on the next line
    // yields no list at all.
    EXPECT_TRUE(read<payload::LenientList<TimezoneDTO>>(R"({"data": {}})").data->isEmpty());
    EXPECT_FALSE(read<payload::List<TimezoneDTO>>(R"({"data": null})").data.has_value());
}

TEST(BaseResponse, MapOfIntegersAndRawAndBoolean) {
    const auto counts = read<payload::IntMap>(R"({"data": {"2026-12-21": 3.0, "2026-12-22": 0}})");
    EXPECT_EQ(counts.data->value(QStringLiteral("2026-12-21")), 3);
    EXPECT_EQ(counts.data->value(QStringLiteral("2026-12-22")), 0);
    EXPECT_EQ(counts.data->size(), 2);
    // IntMap forgives a container of the wrong kind, giving an empty map, but not a wrong value
    // inside a proper object: "3" as text throws.
    EXPECT_TRUE(read<payload::IntMap>(R"({"data": [1]})").data->isEmpty());
    EXPECT_THROW(read<payload::IntMap>(R"({"data": {"a": "3"}})"), JsonTypeError);
    EXPECT_EQ(read<payload::Raw>(R"({"data": [1, "x"]})").data->toArray().size(), 2);
    EXPECT_EQ(read<payload::Boolean>(R"({"data": false})").data, false);
}

TEST(BaseResponse, NestedEnvelope) {
    // The two levels are independent: the outer success is true while the inner one is false, so a
    // caller has to look at both.
    const auto outer = read<payload::Envelope<payload::Raw>>(
        R"({"success": true, "data": {"success": false, "message": "Not yours"}})");
    ASSERT_TRUE(outer.data.has_value());
    EXPECT_EQ(outer.data->success, false);
    EXPECT_EQ(outer.data->message, QStringLiteral("Not yours"));
    EXPECT_FALSE(outer.data->data.has_value());
    EXPECT_THROW(read<payload::Envelope<payload::Raw>>(R"({"data": []})"), JsonTypeError);
}

TEST(PagedEnvelopes, PaginateAndAuthPage) {
    const auto page = BasePaginateResponse<TimezoneDTO>::fromJson(parse(
        R"({"data": [{"id": "a"}], "pagination": {"page": 1.7, "totalPages": 4, "hasNext": true}})"));
    EXPECT_EQ(page.data->size(), 1);
    EXPECT_EQ(page.pagination->page, 1);
    EXPECT_EQ(page.pagination->totalPages, 4);
    EXPECT_EQ(page.pagination->hasNext, true);
    EXPECT_FALSE(BasePaginateResponse<TimezoneDTO>::fromJson(parse(R"({"pagination": null})"))
                     .pagination.has_value());
    // The list in a paged answer is strict: an object in its place throws.
    EXPECT_THROW(BasePaginateResponse<TimezoneDTO>::fromJson(parse(R"({"data": {}})")),
                 JsonTypeError);
    EXPECT_THROW(PagingDto::fromJson(parse(R"({"hasNext": 1})")), JsonTypeError);

    const QJsonObject written = PagingDto{2, 20, std::nullopt, 41, 41, 3, true, false}.toJson();
    EXPECT_EQ(written.value(QStringLiteral("pageSize")).toInt(), 20);
    // value() on a missing key gives undefined, for which isNull() is false, so this shows that an
    // absent limit is written as an explicit null. Reading it back below restores the empty
    // optional.
    EXPECT_TRUE(written.value(QStringLiteral("limit")).isNull());
    EXPECT_EQ(PagingDto::fromJson(written),
              (PagingDto{2, 20, std::nullopt, 41, 41, 3, true, false}));

    // Here the list sits one level deeper, in data.data, beside its counters; 3.2 items are cut to
    // 3.
    const auto customers = read<payload::AuthPage<TimezoneDTO>>(
        R"({"data": {"currentPage": 0, "totalItems": 3.2, "totalPages": 1, "data": [{"id": "x"}]}})");
    EXPECT_EQ(customers.data->totalItems, 3);
    EXPECT_EQ(customers.data->data->first().id, QStringLiteral("x"));
    EXPECT_THROW(read<payload::AuthPage<TimezoneDTO>>(R"({"data": {"data": "x"}})"), JsonTypeError);
}

}  // namespace
