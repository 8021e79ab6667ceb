/*
 * Mirrors the attached cubit's customers as rows for a view, comparing each new list with the one
 * held to choose between inserting rows, a reset and leaving them alone. Every state change of the
 * cubit runs follow, which updates the query, then the rows, then announces the flags. Names are
 * worked out on demand from the record and the query, while loading and atEnd read the cubit
 * directly.
 */
#include "screens/settings/customer/customer_list_model.h"

#include "screens/create_customer/customer_phone_text.h"
#include "screens/settings/customer/customer_cubit.h"

namespace {

QString shownName(const CustomerModel& c, const QString& query) {
    const QString first = c.firstName.value_or(QString());
    const QString base = first.isEmpty() ? QStringLiteral("Customer") : first;
    const QString last = c.lastName.value_or(QString());
    // For "Anna" "Smith", the query "ann" gives "Anna" and "smi" goes on to give "Anna Smith".
    if (query.isEmpty() || last.isEmpty() || base.contains(query, Qt::CaseInsensitive)) {
        return base;
    }
    // Built from first, not base, so the "Customer" fallback is never joined to a last name;
    // without a first name, "smi" gives "Smith".
    const QString full = (first + QLatin1Char(' ') + last).trimmed();
    return full.contains(query, Qt::CaseInsensitive) ? full : base;
}

}  // namespace

CustomerListModel::CustomerListModel(QObject* parent) : QAbstractListModel(parent) {}

void CustomerListModel::setCubit(CustomerCubit* cubit) {
    if (cubit == m_cubit) {
        return;
    }
    if (m_cubit) {
        disconnect(m_cubit, nullptr, this, nullptr);
    }
    m_cubit = cubit;
    if (m_cubit) {
        connect(m_cubit, &BaseCubit::stateChanged, this, &CustomerListModel::follow);
    }
    // Takes over the state the cubit already has, or clears the rows when it is null.
    follow();
    Q_EMIT cubitChanged();
}

bool CustomerListModel::loading() const {
    return m_cubit && m_cubit->state().isLoading;
}

bool CustomerListModel::atEnd() const {
    return !m_cubit || m_cubit->state().isFinished;
}

void CustomerListModel::follow() {
    const QList<CustomerModel> next = m_cubit ? m_cubit->state().customers : QList<CustomerModel>();
    const QString query = m_cubit ? m_cubit->searchText().value_or(QString()).trimmed() : QString();
    if (query != m_query) {
        // The same rows found by another search may show other names.
        m_query = query;
        if (!m_rows.isEmpty()) {
            // Sent before m_rows is replaced, so the range covers rows the view already knows.
            Q_EMIT dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1), {NameRole});
        }
    }
    const qsizetype shown = m_rows.size();
    // The size test keeps std::equal within next. With 20 rows shown and 40 arriving whose first
    // 20 are equal, rows 20 to 39 are inserted; a changed or missing row leads to a reset.
    const bool appended =
        next.size() > shown && std::equal(m_rows.cbegin(), m_rows.cend(), next.cbegin());
    if (appended) {
        beginInsertRows({}, static_cast<int>(shown), static_cast<int>(next.size() - 1));
        m_rows = next;
        endInsertRows();
    } else if (next != m_rows) {
        beginResetModel();
        m_rows = next;
        endResetModel();
    }
    // Sent even when the rows are equal, because isLoading or isFinished can change alone.
    Q_EMIT flagsChanged();
}

int CustomerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CustomerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return {};
    }
    const CustomerModel& c = m_rows.at(index.row());
    switch (role) {
        case NameRole:
            return shownName(c, m_query);
        case PhoneRole:
            return customer_phone::display(c);
        default:
            return {};
    }
}

QHash<int, QByteArray> CustomerListModel::roleNames() const {
    return {{NameRole, "name"}, {PhoneRole, "phone"}};
}

CustomerModel CustomerListModel::customerAt(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : CustomerModel{};
}
