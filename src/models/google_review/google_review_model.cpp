/*
 * Reads a review that may use either of two sets of keys and answers for its rating and update
 * time whichever came. Reading fills the members of both sets without deciding between them; the
 * choice falls in starRate() and updateD() when they are called. Some keys are read just so that a
 * wrong type is noticed, and their values are dropped.
 */
#include "models/google_review/google_review_model.h"

#include "models/base/json_reader.h"

ReviewerDto ReviewerDto::fromJson(const QJsonObject& json) {
    ReviewerDto out;
    out.profilePhotoUrl = json_read::text(json, QStringLiteral("profilePhotoUrl"));
    out.displayName = json_read::text(json, QStringLiteral("displayName"));
    json_read::boolean(json, QStringLiteral("isAnonymous"));  // checked, not kept
    return out;
}

GoogleReviewModel GoogleReviewModel::fromJson(const QJsonObject& json) {
    GoogleReviewModel out;
    out.id = json_read::text(json, QStringLiteral("id"));
    out.review = json_read::text(json, QStringLiteral("review"));
    out.reviewerName = json_read::text(json, QStringLiteral("reviewerName"));
    out.star = json_read::integer(json, QStringLiteral("star"));
    json_read::text(json, QStringLiteral("createdDate"));  // checked, not kept
    out.updatedDate = json_read::text(json, QStringLiteral("updatedDate"));
    out.profilePhotoUrl = json_read::text(json, QStringLiteral("profilePhotoUrl"));
    // Without a reply the member stays unset, which keeps "no reply" apart from a reply with empty
    // fields.
    if (const auto reply = json_read::object(json, QStringLiteral("reviewReply"))) {
        out.reviewReply = ReviewReplyModel::fromJson(*reply);
    }
    out.reviewId = json_read::text(json, QStringLiteral("reviewId"));
    if (const auto reviewer = json_read::object(json, QStringLiteral("reviewer"))) {
        out.reviewer = ReviewerDto::fromJson(*reviewer);
    }
    out.starRating = json_read::text(json, QStringLiteral("starRating"));
    out.comment = json_read::text(json, QStringLiteral("comment"));
    json_read::dateTime(json, QStringLiteral("createTime"));  // checked, not kept
    out.updateTime = json_read::dateTime(json, QStringLiteral("updateTime"));
    return out;
}

std::optional<int> GoogleReviewModel::starRate() const {
    // Presence decides, not the value: a `star` of 0 is returned as 0 and the word is not
    // consulted.
    if (star) {
        return static_cast<int>(*star);
    }
    return _starRating();
}

std::optional<int> GoogleReviewModel::_starRating() const {
    if (!starRating) {
        return std::nullopt;
    }
    static constexpr const char* kWords[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE"};
    for (int i = 0; i < 5; ++i) {
        // The word's position gives the rating: "THREE" matches at index 2 and returns 3.
        if (*starRating == QLatin1String(kWords[i])) {
            return i + 1;
        }
    }
    return std::nullopt;
}

std::optional<QDateTime> GoogleReviewModel::updateD() const {
    if (updateTime) {
        return updateTime;
    }
    if (!updatedDate) {
        return std::nullopt;
    }
    // Lenient: a blank may stand for the "T" between date and time.
    QString text = updatedDate->trimmed();
    // Index 10 is the place right after a date such as "2000-01-02", so "2000-01-02 10:30:00"
    // becomes "2000-01-02T10:30:00". The size test comes first because a bare date has no
    // character there.
    if (text.size() > 10 && text.at(10) == QLatin1Char(' ')) {
        text[10] = QLatin1Char('T');
    }
    // Milliseconds are optional in this format, and a bare date is read as the start of that day.
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        return std::nullopt;
    }
    return parsed;
}
