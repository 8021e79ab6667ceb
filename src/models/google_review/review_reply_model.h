#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The shop's reply to a review; `updateTime` is kept as the text it came as.
struct ReviewReplyModel {
    std::optional<QString> comment;
    std::optional<QString> updateTime;

    static ReviewReplyModel fromJson(const QJsonObject& json);
};

// The answer of saving a reply: the reply as saved.
struct ResReviewReplyModel {
    std::optional<ReviewReplyModel> result;

    static ResReviewReplyModel fromJson(const QJsonObject& json);
};
