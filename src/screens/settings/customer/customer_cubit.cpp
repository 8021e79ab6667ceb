/*
 * Loads customers page by page and appends them to the state. The search text decides between a
 * new search and the next page, and a request counter lets an answer be used only if no later call
 * or reset has raised it.
 */
#include "screens/settings/customer/customer_cubit.h"

#include <QPointer>

#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "utils/string_extension.h"

namespace {

CustomerState searchStarted() {
    CustomerState s;
    s.isLoading = true;
    // Marked as finished while the first page loads, so no further page is asked for in the
    // meantime.
    s.isFinished = true;
    return s;
}

// A failure ends the list as it stands.
CustomerState failedFrom(CustomerState s) {
    s.isLoading = false;
    s.isFinished = true;
    return s;
}

}  // namespace

CustomerCubit::CustomerCubit(QObject* parent)
    : CubitMixin<CustomerState>(CustomerState{}, parent) {}

void CustomerCubit::reset() {
    ++m_requests;
    m_page = 0;
    m_search.reset();
    emit(CustomerState{});
}

void CustomerCubit::search(const QString& text) {
    searchCustomer(text);
}

QCoro::Task<bool> CustomerCubit::searchCustomer(QString search) {
    const quint64 ticket = ++m_requests;
    // Before the first search, and after a reset, m_search holds nothing and differs from any
    // text, so page 1 is loaded.
    const bool newSearch = m_search != search;
    if (newSearch) {
        m_search = search;
        m_page = 0;
        emit(searchStarted());
    }
    ++m_page;
    const int page = m_page;
    const QString keyword = StringExtension::rawText(search);
    QPointer<CustomerCubit> self(this);
    std::optional<QList<CustomerModel>> found;
    bool failed = false;
    const std::unique_ptr<AuthApiClient> client = getIt().get<AuthApiClient>();
    try {
        const auto answer = co_await client->getCustomers(page, kPageSize, keyword);
        found = answer.data ? answer.data->data.value_or(QList<CustomerModel>())
                            : QList<CustomerModel>();
    } catch (...) {
        failed = true;
    }
    // The cubit may be destroyed during the wait, so self is tested before any member is read.
    if (!self || m_requests != ticket) {
        co_return false;
    }
    if (failed) {
        emit(failedFrom(state()));
        co_return false;
    }
    // A full page of 50 means more may follow; 49 or none ends the list.
    const bool finished = found->size() < kPageSize;
    CustomerState next;
    next.isLoading = false;
    next.isFinished = finished;
    next.customers = newSearch ? *found : state().customers + *found;
    emit(std::move(next));
    co_return !finished;
}
