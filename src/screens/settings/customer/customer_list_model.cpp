#include "screens/settings/customer/customer_list_model.h"

#include "screens/create_customer/customer_phone_text.h"
#include "screens/settings/customer/customer_cubit.h"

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
    const qsizetype shown = m_rows.size();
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
        case NameRole: {
            const QString first = c.firstName.value_or(QString());
            return first.isEmpty() ? QStringLiteral("Customer") : first;
        }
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
