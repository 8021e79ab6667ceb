#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/customer/customer_model.h"

// The customer list of the whole run: the chosen shop's customers matching the current
// search, in the server's order, pages appended one after another.
struct CustomerState {
    Q_GADGET
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isFinished MEMBER isFinished)
    Q_PROPERTY(int count READ count)
public:
    // Waiting for the first page of a search.
    bool isLoading = true;
    // No further page is to be asked for.
    bool isFinished = false;
    QList<CustomerModel> customers;

    int count() const { return static_cast<int>(customers.size()); }
    friend bool operator==(const CustomerState&, const CustomerState&) = default;
};

// The application-wide customer list, searched on the server 50 at a time. The newest
// call wins: an answer that arrives after a later call (or a reset) started is dropped.
class CustomerCubit : public CubitMixin<CustomerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(CustomerState state READ state NOTIFY stateChanged)
public:
    static constexpr int kPageSize = 50;

    explicit CustomerCubit(QObject* parent = nullptr);

    // A text that differs from the current search starts a new search (page 1), the same
    // text asks for the next page. True when more pages may follow; false when the page
    // was the last, the answer was dropped or the request failed.
    QCoro::Task<bool> searchCustomer(QString search = QString());
    // The same, started without waiting (views).
    Q_INVOKABLE void search(const QString& text);

    // Back to the initial state, no search text; answers still on the way are dropped, so
    // one session's customers never land in the next (sign-out, another shop).
    Q_INVOKABLE void reset();

    const std::optional<QString>& searchText() const { return m_search; }

private:
    int m_page = 0;
    std::optional<QString> m_search;
    quint64 m_requests = 0;
};
