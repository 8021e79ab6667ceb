/*
 * Loads a customer's point history page by page and turns it into text rows for QML. Setting a new
 * customer id starts getHistoryPoints, which replaces the list, while loadMore appends to it; both
 * go through fetch, which asks the API and keeps the entries with whole-number values. The loads
 * are coroutines, so the object may be destroyed while they wait.
 */
#include "screens/appointment/cubit/history_point_cubit.h"

#include <QPointer>

#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "models/customer/history_req_dto.h"
#include "utils/date_pattern.h"

namespace {

// A missing value reads as 0, while text such as "12.5" or a number beyond the int range gives
// nullopt.
std::optional<int> wholeValue(const HistoryDataDTO& entry) {
    const QString text = entry.value.value_or(QStringLiteral("0"));
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

// The shop id is read once here, so a later change in the preferences does not reach this object.
HistoryPointsCubit::HistoryPointsCubit(QObject* parent)
    : CubitMixin<HistoryPointsState>(HistoryPointsState{}, parent),
      m_shopId(getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString())) {}

void HistoryPointsCubit::setCustomerId(const QString& id) {
    // Writing the same id again does not reload. The id starts out empty, so an empty id written
    // first asks for nothing.
    if (id == m_customerId) {
        return;
    }
    m_customerId = id;
    getHistoryPoints();
}

QString HistoryPointsCubit::changeText(int value) {
    return value >= 1 ? QStringLiteral("+") + QString::number(value) : QString::number(value);
}

QVariantList HistoryPointsCubit::rows() const {
    QVariantList list;
    for (const HistoryDataDTO& entry : state().items) {
        list.append(QVariantMap{
            {QStringLiteral("date"),
             entry.timestamp ? formatDatePattern(*entry.timestamp, QStringLiteral("MMM dd yyyy"))
                             : QString()},
            {QStringLiteral("type"), entry.type.value_or(QString())},
            {QStringLiteral("change"), changeText(wholeValue(entry).value_or(0))}});
    }
    return list;
}

QCoro::Task<QList<HistoryDataDTO>> HistoryPointsCubit::fetch(int offset) {
    HistoryReqDTO request;
    request.tenantId = m_shopId;
    request.customerId = m_customerId;
    request.eventType = QStringLiteral("CUSTOMER_POINT");
    request.limit = kPageSize;
    request.offset = offset;
    QList<HistoryDataDTO> kept;
    try {
        QCoro::Task<BaseResponse<QList<HistoryDataDTO>>> call =
            getIt().get<AuthApiClient>()->getHistoryPointCustomer(request);
        // After this wait only locals are used, because the cubit may already be gone; the callers
        // check that before they touch members.
        const BaseResponse<QList<HistoryDataDTO>> answer = co_await std::move(call);
        if (answer.success == true) {
            for (const HistoryDataDTO& entry : answer.data.value_or(QList<HistoryDataDTO>())) {
                if (wholeValue(entry)) {
                    kept.append(entry);
                }
            }
        }
    } catch (...) {
        // Nothing is thrown on to the callers: a failed request is logged and yields an empty
        // list.
        logError(QStringLiteral("historyPoints fetch failed"),
                 LogErrorArgs{currentLoggedError(), {}, {}});
    }
    co_return kept;
}

QCoro::Task<> HistoryPointsCubit::getHistoryPoints() {
    // Tracks whether the cubit still exists after the wait; emitting through a dangling this would
    // be undefined behaviour.
    QPointer<HistoryPointsCubit> self(this);
    emit(HistoryPointsState{true, false, {}});
    QCoro::Task<QList<HistoryDataDTO>> loading = fetch(0);
    const QList<HistoryDataDTO> items = co_await std::move(loading);
    if (!self) {
        co_return;
    }
    emit(HistoryPointsState{false, items.size() < kPageSize, items});
}

QCoro::Task<bool> HistoryPointsCubit::loadMore() {
    // isLoading covers the first page and m_paging a later one, so two requests for the same
    // offset cannot overlap.
    if (m_paging || state().noMore || state().isLoading) {
        co_return true;
    }
    QPointer<HistoryPointsCubit> self(this);
    m_paging = true;
    QCoro::Task<QList<HistoryDataDTO>> loading = fetch(static_cast<int>(state().items.size()));
    const QList<HistoryDataDTO> more = co_await std::move(loading);
    if (!self) {
        co_return true;
    }
    m_paging = false;
    // The state is read again after the wait, so the page is appended to the current list and not
    // to an earlier copy.
    HistoryPointsState next = state();
    next.items.append(more);
    next.noMore = more.size() < kPageSize;
    emit(next);
    co_return true;
}

// Gives QML a plain void call; the dropped task does not stop the coroutine, which runs on by
// itself.
void HistoryPointsCubit::requestMore() {
    loadMore();
}
