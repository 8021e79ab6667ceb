#pragma once

#include <QMetaType>
#include <optional>

#include "models/customer/customer_model.h"
#include "models/customer/visit_customer_model.h"

// The argument of "/edit_customer" and what the customer form hands its host after a
// save: the customer (none or without id: create mode) and the shop's record of it.
struct CustomerEditArg {
    std::optional<CustomerModel> customer;
    std::optional<VisitCustomerModel> visitData;

    friend bool operator==(const CustomerEditArg&, const CustomerEditArg&) = default;
};
Q_DECLARE_METATYPE(CustomerEditArg)
