#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "models/google_review/review_reply_model.h"

// The reviewer as the public listing gives it.
struct ReviewerDto {
    std::optional<QString> profilePhotoUrl;
    std::optional<QString> displayName;

    static ReviewerDto fromJson(const QJsonObject& json);
};

// One review. It arrives with either an older flat set of keys (`id` to
// `profilePhotoUrl`) or the listing's own set (`reviewReply` to `updateTime`); the
// getters give the rating and the update time whichever set is present.
struct GoogleReviewModel {
    // older set
    std::optional<QString> id;
    std::optional<QString> review;
    std::optional<QString> reviewerName;
    std::optional<qint64> star;
    std::optional<QString> updatedDate;  // parsed leniently by updateD()
    std::optional<QString> profilePhotoUrl;
    // listing set
    std::optional<ReviewReplyModel> reviewReply;
    std::optional<QString> reviewId;
    std::optional<ReviewerDto> reviewer;
    std::optional<QString> starRating;  // "ONE" to "FIVE"
    std::optional<QString> comment;
    std::optional<QDateTime> updateTime;

    // "createTime" and "updateTime" must be ISO-8601 texts; a wrong JSON kind or an
    // unreadable date throws JsonTypeError.
    static GoogleReviewModel fromJson(const QJsonObject& json);

    // `star` when present, else the number of the `starRating` word.
    std::optional<int> starRate() const;
    // The number of the `starRating` word: "FIVE" 5 ... "ONE" 1, exact and upper case;
    // none for any other word.
    std::optional<int> _starRating() const;
    // `updateTime` when present, else `updatedDate` read leniently (none when absent
    // or unreadable).
    std::optional<QDateTime> updateD() const;
};
