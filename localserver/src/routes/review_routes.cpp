/*
 * Serves the reviews collection of the local store: reading it page by page, and setting or
 * removing the reply kept inside a review. Registration seeds the collection and then installs
 * three handlers that share the store by reference, so the store must outlive them. Reading hands
 * the page token to a helper that builds the whole answer. The two writing handlers fetch a copy
 * of the review by the id in the JSON body, change the copy and write it back under the same id.
 */
#include "routes/review_routes.h"

#include <QDateTime>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kReviews = QStringLiteral("reviews");
constexpr int kPageSize = 10;

// The number comes from the word's place in the list: "THREE" is at index 2 and gives 3. An
// unknown or missing word gives index -1 and so 0.
int stars(const QString& word) {
    const QStringList words{QStringLiteral("ONE"), QStringLiteral("TWO"), QStringLiteral("THREE"),
                            QStringLiteral("FOUR"), QStringLiteral("FIVE")};
    return static_cast<int>(words.indexOf(word)) + 1;
}

LocalReply page(const LocalStore& store, const QString& token) {
    const QJsonArray reviews = store.collection(kReviews);
    // A token is "p" and the index of the first review to send, so "p10" starts at the eleventh.
    // An empty token, or one without a number after the "p", starts at 0.
    const int start = token.startsWith(QStringLiteral("p")) ? token.mid(1).toInt() : 0;
    QJsonArray items;
    double sum = 0;
    // The loop runs over the whole collection even for one page, because the average covers more
    // than the reviews sent.
    for (qsizetype i = 0; i < reviews.size(); ++i) {
        sum += stars(reviews.at(i).toObject().value(QStringLiteral("starRating")).toString());
        if (i >= start && i < start + kPageSize) {
            items.append(reviews.at(i));
        }
    }
    // With 25 reviews, a start of 10 gives 20 < 25 and the token "p20"; a start of 20 gives 30 <
    // 25, which is false, so the last five go out without a token.
    const bool more = start + kPageSize < reviews.size();
    QJsonObject pagination{{QStringLiteral("pageSize"), kPageSize},
                           {QStringLiteral("hasNextPage"), more},
                           {QStringLiteral("totalReviews"), reviews.size()}};
    if (more) {
        pagination.insert(QStringLiteral("nextPageToken"),
                          QStringLiteral("p%1").arg(start + kPageSize));
    }
    return LocalReply::envelope(QJsonObject{
        {QStringLiteral("reviews"), items},
        {QStringLiteral("pagination"), pagination},
        {QStringLiteral("totalReviewCount"), reviews.size()},
        {QStringLiteral("averageRating"), reviews.isEmpty() ? 0.0 : sum / reviews.size()}});
}

std::optional<QJsonObject> reviewOf(const LocalStore& store, const LocalRequest& r) {
    return recordBy(store, kReviews, QStringLiteral("reviewId"),
                    r.jsonObject().value(QStringLiteral("reviewId")).toString());
}

}  // namespace

void registerReviewRoutes(LocalRouter& router, LocalStore& store) {
    seedCollection(store, kReviews);

    router.on(
        "GET", QStringLiteral("/api/v3/apps-center/get-reviews"), [&store](const LocalRequest& r) {
            return page(store,
                        r.query.queryItemValue(QStringLiteral("pageToken"), QUrl::FullyDecoded));
        });

    router.on("POST", QStringLiteral("/api/v3/apps-center/edit-reply"),
              [&store](const LocalRequest& r) {
                  auto review = reviewOf(store, r);
                  const QString reply =
                      r.jsonObject().value(QStringLiteral("reply")).toString().trimmed();
                  if (!review) {
                      return LocalReply::failure(404, QStringLiteral("Review not found"));
                  }
                  if (reply.isEmpty()) {
                      return LocalReply::failure(422, QStringLiteral("The reply is empty"));
                  }
                  const QJsonObject saved{{QStringLiteral("comment"), reply},
                                          {QStringLiteral("updateTime"),
                                           QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}};
                  // This overwrites an earlier reply, so a review holds at most one.
                  review->insert(QStringLiteral("reviewReply"), saved);
                  upsertBy(store, kReviews, QStringLiteral("reviewId"), *review);
                  return LocalReply::envelope(
                      QJsonObject{{QStringLiteral("message"), QStringLiteral("Reply saved")},
                                  {QStringLiteral("result"), saved}});
              });

    router.on("POST", QStringLiteral("/api/v3/apps-center/delete-reply"),
              [&store](const LocalRequest& r) {
                  auto review = reviewOf(store, r);
                  if (!review) {
                      return LocalReply::failure(404, QStringLiteral("Review not found"));
                  }
                  // Removing a reply that is not there changes nothing and still answers success.
                  review->remove(QStringLiteral("reviewReply"));
                  upsertBy(store, kReviews, QStringLiteral("reviewId"), *review);
                  return LocalReply::envelope(true);
              });
}
