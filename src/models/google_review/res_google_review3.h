#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "models/google_review/google_review_model.h"

// Paging of a review page: only the next page's token is kept (none on the last page).
struct ResGoogleReviewPagination {
    std::optional<QString> nextPageToken;

    // "pageSize", "hasNextPage" and "totalReviews" are checked for their kind only.
    static ResGoogleReviewPagination fromJson(const QJsonObject& json);
};

// The listing's location block of a review page: checked for its kinds, nothing kept.
struct ResGoogleReviewLocation {
    static void validate(const QJsonObject& json);
};

// One page of the shop's reviews.
struct ResGoogleReview3 {
    std::optional<QList<GoogleReviewModel>> reviews;
    std::optional<ResGoogleReviewPagination> pagination;
    std::optional<qint64> totalReviewCount;
    std::optional<double> averageRating;

    static ResGoogleReview3 fromJson(const QJsonObject& json);
};
