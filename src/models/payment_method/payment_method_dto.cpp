/*
 * Defines the saved card's record from its field table, adds the expiry date and the copy by hand,
 * and reads the list of cards.
 */
#include "models/payment_method/payment_method_dto.h"

PLUMEO_DEFINE_RECORD(PaymentMethodDTO, PAYMENT_METHOD_DTO_FIELDS)

std::optional<QDate> PaymentMethodDTO::expiryDate() const {
    if (!expMonth || !expYear) {
        return std::nullopt;
    }
    // Month 4 of 2027 gives 2027-04-01, while month 13 makes an invalid date and so none.
    const QDate date(*expYear, *expMonth, 1);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

PaymentMethodDTO PaymentMethodDTO::copyWith(std::optional<bool> newAutoRecharge,
                                            std::optional<int> newLatestChargeAmount) const {
    PaymentMethodDTO out = *this;
    // Assigned even when none, so passing none clears the old value.
    out.autoRecharge = newAutoRecharge;
    out.latestChargeAmount = newLatestChargeAmount;
    return out;
}

PaymentMethodResDTO PaymentMethodResDTO::fromJson(const QJsonObject& json) {
    PaymentMethodResDTO out;
    out.paymentMethods =
        field_codec::RecordList<PaymentMethodDTO>::read(json, QStringLiteral("paymentMethods"));
    return out;
}
