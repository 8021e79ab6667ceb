#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>
#include <QVariantList>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/google_review/google_review_model.h"

struct GoogleReviewState {
    QList<GoogleReviewModel> reviews;
    std::optional<double> star;
    std::optional<int> indexLoading;
    std::optional<qint64> countReview;
    std::optional<GoogleReviewModel> parentReview;
};

// The reviews page's holder: pages of the shop's reviews by page token, and the owner's
// replies written, edited and deleted. A written or deleted reply is set on the review
// in the list itself.
class GoogleReviewCubit : public CubitMixin<GoogleReviewState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the route")
    // One map per review: name, photo, stars, time, text, hasReply, reply, replyTime.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    // The average with one decimal, e.g. "4.7".
    Q_PROPERTY(QString averageText READ averageText NOTIFY stateChanged)
    // The average rounded to two decimals (0 when none).
    Q_PROPERTY(double average READ average NOTIFY stateChanged)
    Q_PROPERTY(bool integrated READ integrated CONSTANT)
    // The review the reply page answers.
    Q_PROPERTY(QVariantMap parent READ parent NOTIFY stateChanged)
    Q_PROPERTY(QString shopName READ shopName CONSTANT)
public:
    explicit GoogleReviewCubit(QObject* parent = nullptr);

    // The fill of a star row: value / 5, limited to 0..1.
    static double starFraction(double value);
    // "(n reviews)", always plural.
    static QString countText(qint64 count);

    // The next page, appended; a running load or the reached end asks nothing.
    QCoro::Task<> getReviews();
    Q_INVOKABLE void loadFirst();
    // The list scrolled: less than 50 px below the view asks the next page.
    Q_INVOKABLE void onScrolled(double contentY, double viewHeight, double contentHeight);
    bool atEnd() const { return m_atEnd; }
    bool loading() const { return m_loading; }

    Q_INVOKABLE void openReply(int index);
    Q_INVOKABLE void cancelReply();
    // The reply page's button: an empty text only warns.
    Q_INVOKABLE void submit(const QString& text);
    QCoro::Task<> submitReply(QString text);
    QCoro::Task<> deleteReply(int index);
    // The reply's "more" icon: the action sheet with "Edit reply" and "Delete".
    Q_INVOKABLE void showReplyMenu(int index);

    QVariantList rows() const;
    int count() const { return static_cast<int>(state().countReview.value_or(0)); }
    QString averageText() const;
    double average() const;
    bool integrated() const;
    QVariantMap parent() const;
    QString shopName() const;

private:
    QCoro::Task<> replyMenu(int index);
    QString m_shopId;
    std::optional<QString> m_nextPageToken;
    bool m_loading = false;
    bool m_atEnd = false;
    bool m_started = false;
};
