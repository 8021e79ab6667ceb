/*
 * Collects payments against a total of subtotal plus tip. A payment is merged into a copy of the
 * parts, and verify() then either keeps it as a partial payment or asks for completion. The
 * loading flag goes into the state before a payment's callback is awaited, which turns away a
 * second payment or a reversal meanwhile. The amount field is refilled with the open balance after
 * the tip or the parts change.
 */
#include "screens/checkout/payment_cubit.h"

#include <QPointer>
#include <cmath>

#include "utils/money_format.h"

PaymentCubit::PaymentCubit(QList<PartPayment> parts, std::optional<Money> tip, Money subtotal,
                           PartUpdate partUpdate, Completion completion, QObject* parent)
    : CubitMixin<PaymentState>(
          PaymentState{.partPayments = std::move(parts), .total = subtotal + tip.value_or(Money())},
          parent),
      m_tip(new TextEditingController(this)),
      m_amount(new TextEditingController(this)),
      m_digits(new TextEditingController(this)),
      m_subtotal(subtotal),
      m_lastTip(tip.value_or(Money())),
      m_partUpdate(std::move(partUpdate)),
      m_completion(std::move(completion)) {
    // Set before the signal is connected, so filling in the initial tip does not run
    // onTipChanged().
    m_tip->setText(moneyText(m_lastTip));
    connect(m_tip, &TextEditingController::textChanged, this, &PaymentCubit::onTipChanged);
    resetAmountToRemaining();
}

QString PaymentCubit::moneyText(Money amount) {
    const qint64 cents = amount.cents() < 0 ? 0 : amount.cents();
    return QStringLiteral("$") +
           DoubleExtenstion::currencyFormat(static_cast<double>(cents) / 100.0);
}

Money PaymentCubit::readMoney(const QString& text) {
    qint64 cents = 0;
    // Everything but digits is skipped, so "$1,250.00" reads as 125000 cents. The text therefore
    // needs its two decimals: "$5" would read as 5 cents.
    for (const QChar c : text) {
        if (c.isDigit()) {
            cents = cents * 10 + c.digitValue();
            if (cents > 9'000'000'000'000'000LL / 10) {
                break;  // no amount this large is typed; keep it from overflowing
            }
        }
    }
    return Money::fromCents(cents);
}

Money PaymentCubit::tipFor(int percent) const {
    // 15 % of $33.33 is 499.95 cents, which gives $5.00.
    return Money::fromCents(
        std::llround(static_cast<double>(m_subtotal.cents()) * percent / 100.0));
}

void PaymentCubit::chooseTip(int percent) {
    // The text change runs onTipChanged(), which updates the total and reports the tip.
    m_tip->setText(moneyText(tipFor(percent)));
}

void PaymentCubit::onTipChanged() {
    const Money tip = tipValue();
    emit(state().withTotal(m_subtotal + tip));
    resetAmountToRemaining();
    // An edit that still reads as the same tip sends nothing to the checkout.
    if (tip != m_lastTip) {
        m_lastTip = tip;
        // The checkout keeps the tip with the parts, so leaving the page loses nothing.
        if (m_partUpdate && !state().isLoading) {
            m_partUpdate(state().partPayments, tip);
        }
    }
}

void PaymentCubit::resetAmountToRemaining() {
    m_amount->setText(moneyText(state().remaining()));
}

QCoro::Task<bool> PaymentCubit::onPay(PaymentMethodType method, std::optional<QString> last4,
                                      Money amount) {
    if (state().isLoading || amount.cents() <= 0) {
        co_return false;
    }
    QList<PartPayment> parts = state().partPayments;
    const auto same = std::find_if(parts.begin(), parts.end(), [&](const PartPayment& p) {
        // The digits belong to the key, so two cards stay separate parts, while $10.00 and then
        // $5.00 in cash become one $15.00 part with the first one's id.
        return p.method == method && p.last4 == last4;
    });
    if (same == parts.end()) {
        parts.append(PartPayment::create(method, amount, last4));
    } else {
        *same = same->withAmount(same->amount + amount);
    }
    auto verified = verify(std::move(parts), method);
    co_return co_await std::move(verified);
}

QCoro::Task<bool> PaymentCubit::completeAsPaid(PaymentMethodType method) {
    // An overpaid checkout is refused too, as its balance is not exactly zero.
    if (state().isLoading || state().remaining().cents() != 0) {
        co_return false;
    }
    QList<PartPayment> parts = state().partPayments;
    auto verified = verify(std::move(parts), method);
    co_return co_await std::move(verified);
}

// With a total of $50.00, parts of $20.00 are kept as a partial payment, while $50.00 or more goes
// to the completion. The partial path gives true once the update has ended, since that callback
// reports no result.
QCoro::Task<bool> PaymentCubit::verify(QList<PartPayment> parts, PaymentMethodType method) {
    const Money paid = PartPayment::total(parts);
    const Money tip = tipValue();
    QPointer<PaymentCubit> self(this);
    if (paid < state().total) {
        // The part is kept at once and the page stays busy until the checkout has it,
        // so a second tap cannot pay again with the amount reset to the balance.
        PaymentState busy = state().withParts(parts);
        busy.isLoading = true;
        busy.completedMethod = method;
        emit(busy);
        if (m_partUpdate) {
            auto update = m_partUpdate(parts, tip);
            co_await std::move(update);
        }
        // The cubit may be gone after the wait, so no member is touched before this check.
        if (!self) {
            co_return true;
        }
        // Read again instead of reusing `busy`, so a total changed by a tip edit during the wait
        // is kept.
        PaymentState idle = state();
        idle.isLoading = false;
        idle.completedMethod.reset();
        emit(idle);
        resetAmountToRemaining();
        co_return true;
    }
    // Kept for a failed completion: the new part enters the state only when the checkout has
    // completed.
    const QList<PartPayment> before = state().partPayments;
    PaymentState busy = state();
    busy.isLoading = true;
    // A zero total can complete without parts; the method passed in then marks what is busy.
    busy.completedMethod = parts.isEmpty() ? method : parts.last().method;
    emit(busy);
    bool completed = false;
    if (m_completion) {
        auto completion = m_completion(parts, tip);
        completed = co_await std::move(completion);
    }
    if (!self) {
        co_return completed;
    }
    // A fresh state: the busy mark is cleared.
    emit(PaymentState{.partPayments = completed ? parts : before, .total = state().total});
    resetAmountToRemaining();
    co_return completed;
}

void PaymentCubit::reversePayment(const QString& id) {
    if (state().isLoading) {
        return;
    }
    QList<PartPayment> parts = state().partPayments;
    parts.removeIf([&](const PartPayment& p) { return p.id == id; });
    emit(state().withParts(parts));
    if (m_partUpdate) {
        m_partUpdate(parts, tipValue());
    }
    // Comes after the emit, because the balance is computed from the state.
    resetAmountToRemaining();
}
