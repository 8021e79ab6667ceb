#pragma once

#include <QString>
#include <optional>

// A customer of the identity service. Only the id is here so far.
struct CustomerModel {
    std::optional<QString> id;

    friend bool operator==(const CustomerModel&, const CustomerModel&) = default;
};
