/*
 * Loads the shop's reviews page by page and lets the owner write, edit and delete replies. Each
 * server answer is merged into a copy of the state, which is then emitted so that the view reads
 * the rows again. The page token and the loading and end flags live outside the state and decide
 * whether another page may be asked for. A reply is written in a fixed order: openReply stores the
 * review and opens the reply page, submit sends the text, and the closing of that page clears the
 * stored review.
 */
#include "screens/google_review/google_review_cubit.h"

#include "components/theme/theme.h"

#include <QPointer>
#include <cmath>

#include "constants/data_constants.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "utils/animation_loading.h"
#include "utils/date_texts.h"
#include "utils/dialog_utils.h"
#include "utils/iso_date_parser.h"

namespace {

// The nested reviewer's name wins; the flat reviewerName is used only when it is absent.
// authorPhoto chooses in the same way.
QString authorName(const GoogleReviewModel& r) {
    if (r.reviewer && r.reviewer->displayName) {
        return *r.reviewer->displayName;
    }
    return r.reviewerName.value_or(QString());
}

QString authorPhoto(const GoogleReviewModel& r) {
    if (r.reviewer && r.reviewer->profilePhotoUrl) {
        return *r.reviewer->profilePhotoUrl;
    }
    return r.profilePhotoUrl.value_or(QString());
}

// Flattens a review for the view, for the list as well as for the reply page. Absent values become
// an empty text or 0, so the view tells a missing text or reply by hasText and hasReply.
QVariantMap rowOf(const GoogleReviewModel& r) {
    const std::optional<QDateTime> updated = r.updateD();
    // comment goes before review. A comment that is present but empty still counts, so hasText is
    // then true with an empty text.
    const std::optional<QString> text = r.comment ? r.comment : r.review;
    QString replyTime;
    if (r.reviewReply && r.reviewReply->updateTime) {
        // A time that can't be parsed leaves replyTime empty; the reply itself is still shown.
        if (const auto when = parseIsoDateTime(*r.reviewReply->updateTime)) {
            replyTime = DateTexts::timeAgo(*when);
        }
    }
    return QVariantMap{
        {QStringLiteral("name"), authorName(r)},
        {QStringLiteral("photo"), authorPhoto(r)},
        {QStringLiteral("stars"), r.starRate().value_or(0)},
        {QStringLiteral("time"), updated ? DateTexts::timeAgo(*updated) : QString()},
        {QStringLiteral("hasText"), text.has_value()},
        {QStringLiteral("text"), text.value_or(QString())},
        {QStringLiteral("hasReply"), r.reviewReply.has_value()},
        {QStringLiteral("reply"),
         r.reviewReply ? r.reviewReply->comment.value_or(QString()) : QString()},
        {QStringLiteral("replyTime"), replyTime},
    };
}

QJsonObject replyBody(const QString& shopId, const QString& reviewId, const QString& text) {
    return QJsonObject{{QStringLiteral("shopId"), shopId},
                       {QStringLiteral("reviewId"), reviewId},
                       {QStringLiteral("reply"), text}};
}

QJsonObject deleteBody(const QString& shopId, const QString& reviewId) {
    return QJsonObject{{QStringLiteral("shopId"), shopId}, {QStringLiteral("reviewId"), reviewId}};
}

// The values 0 and 1 are what replyMenu compares the choice with, so both places must change
// together.
QList<SheetAction> replyActions() {
    return {SheetAction{QStringLiteral("Edit reply"), 0},
            SheetAction{QStringLiteral("Delete"), 1, QColor(theme::rgb::dangerText), true}};
}

// The review in the list with this id, or -1.
int indexOf(const QList<GoogleReviewModel>& reviews, const std::optional<QString>& id) {
    for (int i = 0; i < reviews.size(); ++i) {
        if (reviews.at(i).reviewId == id) {
            return i;
        }
    }
    return -1;
}

// The three-dot overlay while a reply is written or deleted.
SafeCallOptions dotOverlay() {
    SafeCallOptions options;
    options.showLoading = [](bool on) {
        if (on) {
            AnimationLoading::showDotLoading();
        } else {
            AnimationLoading::dismiss();
        }
    };
    return options;
}

}  // namespace

// The shop id is read once here, so a cubit keeps asking for the same shop as long as it lives.
GoogleReviewCubit::GoogleReviewCubit(QObject* parent)
    : CubitMixin<GoogleReviewState>({}, parent),
      m_shopId(getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString())) {}

double GoogleReviewCubit::starFraction(double value) {
    return std::clamp(value / 5.0, 0.0, 1.0);
}

QString GoogleReviewCubit::countText(qint64 count) {
    return QStringLiteral("(") + QString::number(count) + QStringLiteral(" reviews)");
}

// Starts the first page once per cubit, however often the view calls it; later pages come from
// onScrolled.
void GoogleReviewCubit::loadFirst() {
    if (!m_started) {
        m_started = true;
        getReviews();
    }
}

QCoro::Task<> GoogleReviewCubit::getReviews() {
    // Scrolling calls this many times in a row. The flag is set before the first suspension, so
    // one token is not requested twice at the same time.
    if (m_loading || m_atEnd) {
        co_return;
    }
    m_loading = true;
    AnimationLoading::show();
    QPointer<GoogleReviewCubit> self(this);
    // Held in the coroutine's frame, so the client lives until the awaited call has ended.
    const std::unique_ptr<ReviewApiClient> client = getIt().get<ReviewApiClient>();
    std::function<void(ResGoogleReview3)> onPage = [this](ResGoogleReview3 page) {
        GoogleReviewState next = state();
        next.reviews += page.reviews.value_or(QList<GoogleReviewModel>());
        // The token for the next request. A page without pagination or without a token is the last
        // one and closes the list for good, as m_atEnd is not reset here.
        m_nextPageToken = page.pagination ? page.pagination->nextPageToken : std::nullopt;
        m_atEnd = !m_nextPageToken.has_value();
        // A page without an average keeps the one already known, while a missing total sets the
        // count to 0.
        if (page.averageRating) {
            next.star = page.averageRating;
        }
        next.countReview = page.totalReviewCount.value_or(0);
        emit(std::move(next));
    };
    QCoro::Task<BaseResponse<ResGoogleReview3>> call =
        client->getReviewsV2(m_shopId, m_nextPageToken);
    co_await safeDataCall<ResGoogleReview3>(std::move(call), std::move(onPage));
    AnimationLoading::dismiss();
    // The cubit may have been destroyed during the await, so the member is touched only if it
    // still exists. If no page came, the token is unchanged and the next scroll asks for the same
    // page again.
    if (self) {
        m_loading = false;
    }
}

void GoogleReviewCubit::onScrolled(double contentY, double viewHeight, double contentHeight) {
    if (contentHeight <= viewHeight) {
        return;  // nothing to scroll: nothing is asked
    }
    // Content 2000 high, scrolled to 1360 in a view of 600, leaves 40 below and loads; scrolled to
    // 1350 it leaves exactly 50 and does not.
    if (contentHeight - (contentY + viewHeight) < 50) {
        getReviews();
    }
}

// The review is stored before the page is pushed, so the page finds it in parent as soon as it is
// built.
void GoogleReviewCubit::openReply(int index) {
    if (index < 0 || index >= state().reviews.size()) {
        return;
    }
    GoogleReviewState next = state();
    next.parentReview = state().reviews.at(index);
    emit(std::move(next));
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        return;
    }
    // The page gets this cubit itself, so a saved reply shows in the list without another load.
    navigator->pushNamed(QStringLiteral("/createAReview"), QVariant::fromValue(this));
    // The name check makes sure the hook below goes on the reply page and not on whatever page was
    // current before. Through the hook the stored review is cleared however the page is closed.
    if (RoutePage* page = navigator->currentPage();
        page && page->name() == QStringLiteral("/createAReview")) {
        QPointer<GoogleReviewCubit> self(this);
        connect(page, &QObject::destroyed, this, [self] {
            if (self) {
                self->cancelReply();
            }
        });
    }
}

void GoogleReviewCubit::cancelReply() {
    GoogleReviewState next = state();
    next.parentReview.reset();
    emit(std::move(next));
}

void GoogleReviewCubit::submit(const QString& text) {
    if (text.isEmpty()) {
        DialogUtils::showFailedToast(QStringLiteral("Please enter the message"));
        return;
    }
    submitReply(text);
}

// Does nothing without a stored review, so openReply must come first.
QCoro::Task<> GoogleReviewCubit::submitReply(QString text) {
    if (!state().parentReview) {
        co_return;
    }
    // Copied before the request: the stored review can be cleared while the answer is on its way,
    // and the id is still needed to find the row.
    const std::optional<QString> reviewId = state().parentReview->reviewId;
    const std::unique_ptr<ReviewApiClient> client = getIt().get<ReviewApiClient>();
    std::function<void(ResReviewReplyModel)> onSaved = [this, reviewId](ResReviewReplyModel saved) {
        GoogleReviewState next = state();
        const int i = indexOf(next.reviews, reviewId);
        if (i >= 0) {
            next.reviews[i].reviewReply = saved.result;
        }
        // The open page shows this copy, so it gets the new reply too, unless cancelReply has
        // already cleared it.
        if (next.parentReview) {
            next.parentReview->reviewReply = saved.result;
        }
        next.indexLoading = -1;
        emit(std::move(next));
        // Only a saved reply closes the page, which in turn runs cancelReply; without one the page
        // stays open with the stored review.
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
    };
    SafeCallOptions options = dotOverlay();
    QCoro::Task<BaseResponse<ResReviewReplyModel>> call =
        client->replyReview(replyBody(m_shopId, reviewId.value_or(QString()), text));
    co_await safeDataCall<ResReviewReplyModel>(std::move(call), std::move(onSaved),
                                               std::move(options));
}

// The row is marked by its index while the request runs, but looked up by review id when the
// answer comes.
QCoro::Task<> GoogleReviewCubit::deleteReply(int index) {
    if (index < 0 || index >= state().reviews.size()) {
        co_return;
    }
    const std::optional<QString> reviewId = state().reviews.at(index).reviewId;
    GoogleReviewState marked = state();
    marked.indexLoading = index;
    emit(std::move(marked));
    const std::unique_ptr<ReviewApiClient> client = getIt().get<ReviewApiClient>();
    std::function<void(QJsonValue)> onDeleted = [this, reviewId](QJsonValue) {
        GoogleReviewState next = state();
        const int i = indexOf(next.reviews, reviewId);
        if (i >= 0) {
            next.reviews[i].reviewReply.reset();
        }
        // -1 matches no row, so none is marked any more.
        next.indexLoading = -1;
        emit(std::move(next));
    };
    SafeCallOptions options = dotOverlay();
    QCoro::Task<BaseResponse<QJsonValue>> call =
        client->deleteReplyReview(deleteBody(m_shopId, reviewId.value_or(QString())));
    co_await safeDataCall<QJsonValue>(std::move(call), std::move(onDeleted), std::move(options));
}

// Drops the returned task; a QCoro task starts at once and runs on without being awaited.
void GoogleReviewCubit::showReplyMenu(int index) {
    replyMenu(index);
}

QCoro::Task<> GoogleReviewCubit::replyMenu(int index) {
    QPointer<GoogleReviewCubit> self(this);
    const QVariant chosen = co_await DialogUtils::showActionSheet(replyActions());
    // A sheet closed without a choice gives an invalid value, which toInt would turn into 0, the
    // value of "Edit reply".
    if (!self || !chosen.isValid()) {
        co_return;
    }
    if (chosen.toInt() == 0) {
        openReply(index);
    } else if (chosen.toInt() == 1) {
        co_await deleteReply(index);
    }
}

QVariantList GoogleReviewCubit::rows() const {
    QVariantList out;
    for (const GoogleReviewModel& r : state().reviews) {
        out.append(rowOf(r));
    }
    return out;
}

// Rounds twice: 4.666 becomes 4.67 in average and then "4.7" here.
QString GoogleReviewCubit::averageText() const {
    return QString::number(average(), 'f', 1);
}

double GoogleReviewCubit::average() const {
    return std::round(state().star.value_or(0.0) * 100.0) / 100.0;
}

// A shop counts as integrated once its metadata holds a googleReviewAtSignedUp value.
bool GoogleReviewCubit::integrated() const {
    return DataConstants::shopData.metadata &&
           DataConstants::shopData.metadata->googleReviewAtSignedUp.has_value();
}

// An empty map when no reply is being written.
QVariantMap GoogleReviewCubit::parent() const {
    return state().parentReview ? rowOf(*state().parentReview) : QVariantMap();
}

QString GoogleReviewCubit::shopName() const {
    return DataConstants::shopData.name.value_or(QString());
}
