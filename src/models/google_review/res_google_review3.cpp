/*
 * Turns one page of reviews from JSON into records, checking more keys than it keeps. The page
 * reader hands the nested "pagination" and "locationInfo" objects to their own functions, and
 * keeps a result only from the first. A read whose result is dropped is there for its kind check.
 */
#include "models/google_review/res_google_review3.h"

#include "models/base/json_reader.h"

ResGoogleReviewPagination ResGoogleReviewPagination::fromJson(const QJsonObject& json) {
    json_read::real(json, QStringLiteral("pageSize"));
    json_read::boolean(json, QStringLiteral("hasNextPage"));
    json_read::real(json, QStringLiteral("totalReviews"));
    ResGoogleReviewPagination out;
    out.nextPageToken = json_read::text(json, QStringLiteral("nextPageToken"));
    return out;
}

void ResGoogleReviewLocation::validate(const QJsonObject& json) {
    json_read::text(json, QStringLiteral("locationName"));
    json_read::real(json, QStringLiteral("averageRating"));
    json_read::real(json, QStringLiteral("totalReviewCount"));
}

ResGoogleReview3 ResGoogleReview3::fromJson(const QJsonObject& json) {
    ResGoogleReview3 out;
    out.reviews = json_read::list<GoogleReviewModel>(json, QStringLiteral("reviews"),
                                                     &GoogleReviewModel::fromJson);
    // An absent block leaves `pagination` unset. A block without a token is different:
    // `pagination` is then set and only its `nextPageToken` is none.
    if (const auto paging = json_read::object(json, QStringLiteral("pagination"))) {
        out.pagination = ResGoogleReviewPagination::fromJson(*paging);
    }
    if (const auto location = json_read::object(json, QStringLiteral("locationInfo"))) {
        ResGoogleReviewLocation::validate(*location);
    }
    out.totalReviewCount = json_read::integer(json, QStringLiteral("totalReviewCount"));
    out.averageRating = json_read::real(json, QStringLiteral("averageRating"));
    return out;
}
