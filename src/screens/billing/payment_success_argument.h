#pragma once

#include <QString>

#include "models/payment_method/payment_dto.h"

// The receipt of a credit purchase: what was bought and with which card.
struct PaymentSuccessArgument {
    PaymentDTO payment;
    QString last4;
    QString brand;
};
