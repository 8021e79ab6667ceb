/*
 * Creates payment parts, converts them from and to a checkout's payment lines, and adds them up.
 * Parts are handled as values: a new amount gives a copy under the same id. The id serves to find
 * a part locally and is left out of the lines built here.
 */
#include "screens/checkout/part_payment.h"

#include <QUuid>

namespace {
QString newUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
}  // namespace

PartPayment PartPayment::create(PaymentMethodType method, Money amount,
                                std::optional<QString> last4) {
    return PartPayment{
        .method = method, .id = newUuid(), .last4 = std::move(last4), .amount = amount};
}

PartPayment PartPayment::withAmount(Money newAmount) const {
    PartPayment copy = *this;
    copy.amount = newAmount;
    return copy;
}

QList<PartPayment> PartPayment::convertFromPaymentCheckout(
    const std::optional<QList<PaymentCheckoutDTO>>& lines) {
    QList<PartPayment> parts;
    if (!lines) {
        return parts;
    }
    for (const PaymentCheckoutDTO& line : *lines) {
        // An empty id counts as absent. A part needs an id of its own because a reversal removes
        // the parts whose id matches, so two parts sharing an empty id would go together.
        parts.append(PartPayment{
            .method = payment_method_type::fromWire(line.type),
            .id = line.id && !line.id->isEmpty() ? *line.id : newUuid(),
            .last4 = line.cardDigit,
            .amount = line.amount,
        });
    }
    return parts;
}

QList<PaymentCheckoutDTO> PartPayment::toPaymentCheckouts(const QList<PartPayment>& parts) {
    QList<PaymentCheckoutDTO> lines;
    lines.reserve(parts.size());
    for (const PartPayment& part : parts) {
        // Leaving the id unset keeps locally generated ids out of the lines.
        lines.append(PaymentCheckoutDTO{.type = payment_method_type::wireText(part.method),
                                        .amount = part.amount,
                                        .id = std::nullopt,
                                        .cardDigit = part.last4});
    }
    return lines;
}

Money PartPayment::total(const QList<PartPayment>& parts) {
    Money sum;
    for (const PartPayment& part : parts) {
        sum += part.amount;
    }
    return sum;
}

QString PartPayment::title() const {
    if (method == PaymentMethodType::card && last4 && !last4->isEmpty()) {
        return payment_method_type::title(method) + QStringLiteral(" [") + *last4 +
               QLatin1Char(']');
    }
    return payment_method_type::title(method);
}
