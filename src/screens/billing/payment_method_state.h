#pragma once

#include <optional>

#include "models/payment_method/payment_method_dto.h"

// The billing pages' state: the saved card, the credit balance and the main button.
struct PaymentMethodState {
    bool isLoading = false;
    bool activeBtn = false;
    bool sending = false;
    std::optional<PaymentMethodDTO> payment;
    int credits = 0;

    friend bool operator==(const PaymentMethodState&, const PaymentMethodState&) = default;
};
