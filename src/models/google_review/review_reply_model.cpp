/*
 * Reads a shop's reply and the answer to saving one, where the nested "result" object goes through
 * the reply's own reader.
 */
#include "models/google_review/review_reply_model.h"

#include "models/base/json_reader.h"

ReviewReplyModel ReviewReplyModel::fromJson(const QJsonObject& json) {
    ReviewReplyModel out;
    out.comment = json_read::text(json, QStringLiteral("comment"));
    out.updateTime = json_read::text(json, QStringLiteral("updateTime"));
    return out;
}

ResReviewReplyModel ResReviewReplyModel::fromJson(const QJsonObject& json) {
    json_read::text(json, QStringLiteral("message"));  // checked, not kept
    ResReviewReplyModel out;
    // Without a "result" the answer still comes back, with `result` unset.
    if (const auto result = json_read::object(json, QStringLiteral("result"))) {
        out.result = ReviewReplyModel::fromJson(*result);
    }
    return out;
}
