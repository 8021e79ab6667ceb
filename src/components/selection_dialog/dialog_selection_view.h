#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <variant>

#include "models/customer/customer_model.h"
#include "models/service/service_model.h"
#include "models/staff/staff_model.h"

// The one searchable picker: one staff member, one service (grouped by category), one
// customer (searched on the server, with an offer to add one) or one entry of a list of
// texts (its index is the result).
struct DialogSelectionView {
    using Items = std::variant<QList<StaffModel>, QList<ServiceModel>, QStringList>;

    QString title;
    // Ignored in customer mode.
    Items items;
    bool hideSearch = false;
    // Customer mode: called with the trimmed typed text after the picker has closed.
    std::function<void(const QString&)> onAdd;
    bool isCustomer = false;
    // Customer mode: the list shown before the first search (the app-wide customer
    // holder's current list, read once by the opener).
    QList<CustomerModel> customers;
};
Q_DECLARE_METATYPE(DialogSelectionView)

// Opens the picker (a dialog on a tablet, a page on a phone) and gives what it closed
// with: a StaffModel, ServiceModel or CustomerModel, or the index of a text, as a
// QVariant; an invalid QVariant when it was closed otherwise.
QCoro::Task<QVariant> showSelectionDialog(DialogSelectionView view);

// Typed forms of the same.
QCoro::Task<std::optional<StaffModel>> selectStaff(QString title, QList<StaffModel> staff);
QCoro::Task<std::optional<ServiceModel>> selectService(QString title, QList<ServiceModel> services);
QCoro::Task<std::optional<CustomerModel>> selectCustomer(QString title,
                                                         QList<CustomerModel> current,
                                                         std::function<void(const QString&)> onAdd);
QCoro::Task<std::optional<int>> selectText(QString title, QStringList texts,
                                           bool hideSearch = true);
