#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>

#include "models/customer/customer_model.h"

class CustomerCubit;

// The rows of the customer list over the app-wide holder's state. A next page inserts
// its rows after the shown ones; a new search resets the rows.
//
// Roles:
//   name   the first name, or "Customer" when there is none; while the search matches
//          the full name but not the first name (a last-name match), the full name, so
//          the row shows what it was found by
//   phone  the number as this session may see it (masked or formatted)
class CustomerListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CustomerCubit* cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY flagsChanged)
    Q_PROPERTY(bool atEnd READ atEnd NOTIFY flagsChanged)
public:
    enum Role { NameRole = Qt::UserRole + 1, PhoneRole };

    explicit CustomerListModel(QObject* parent = nullptr);

    CustomerCubit* cubit() const { return m_cubit; }
    void setCubit(CustomerCubit* cubit);
    bool loading() const;
    bool atEnd() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The customer of a row (an empty record out of range).
    CustomerModel customerAt(int row) const;

Q_SIGNALS:
    void cubitChanged();
    void flagsChanged();

private:
    void follow();

    QPointer<CustomerCubit> m_cubit;
    QList<CustomerModel> m_rows;
    // The search the rows answer, trimmed.
    QString m_query;
};
