#pragma once

#include <QCoro/QCoroTask>
#include <functional>

#include "core/base/cubit_mixin.h"
#include "screens/checkout/payment_state.h"
#include "utils/text_editing_controller.h"

// The payment of one checkout: the tip, the amount to charge and the card's last four
// digits as three texts the keypad edits, and the parts paid so far. A part that leaves a
// balance is handed to the checkout at once; the part that reaches the total completes it.
// From the tap until the checkout has answered (a part's update or the completion) the page
// is busy: nothing else is paid or reversed.
class PaymentCubit : public CubitMixin<PaymentState> {
    Q_OBJECT
public:
    // Sends the parts and tip; the task ends when the checkout has answered.
    using PartUpdate = std::function<QCoro::Task<>(QList<PartPayment>, Money)>;
    using Completion = std::function<QCoro::Task<bool>(QList<PartPayment>, Money)>;

    PaymentCubit(QList<PartPayment> parts, std::optional<Money> tip, Money subtotal,
                 PartUpdate partUpdate, Completion completion, QObject* parent = nullptr);

    // "$" and the amount in "#,##0.00"; a negative amount shows as $0.00.
    static QString moneyText(Money amount);
    // The digits of a money text read as cents (no digits: 0).
    static Money readMoney(const QString& text);

    TextEditingController* tipController() const { return m_tip; }
    TextEditingController* amountController() const { return m_amount; }
    TextEditingController* digitsController() const { return m_digits; }
    Money subtotal() const { return m_subtotal; }
    Money tipValue() const { return readMoney(m_tip->text()); }

    // A tip of `percent` of the subtotal, rounded to the cent.
    void chooseTip(int percent);
    // The tip of `percent` per cent of the subtotal, to the cent.
    Money tipFor(int percent) const;
    // Adds `amount` to the part of that method and digits (or a new part); gives false
    // when nothing was added (a completion that failed, or a write already running).
    QCoro::Task<bool> onPay(PaymentMethodType method, std::optional<QString> last4, Money amount);
    // Completes a checkout whose parts already cover the total exactly.
    QCoro::Task<bool> completeAsPaid(PaymentMethodType method);
    void reversePayment(const QString& id);

private:
    void onTipChanged();
    void resetAmountToRemaining();
    QCoro::Task<bool> verify(QList<PartPayment> parts, PaymentMethodType method);

    TextEditingController* m_tip;
    TextEditingController* m_amount;
    TextEditingController* m_digits;
    Money m_subtotal;
    Money m_lastTip;
    PartUpdate m_partUpdate;
    Completion m_completion;
};
