/*
 * Connects the payment page to a cubit it owns: it tracks which field the keypad edits, what a key
 * or a cancel does to that field, and whether paying is allowed. A new cubit state or amount text
 * recomputes the warning, and the pay buttons act only when there is none and no write is running.
 * Cash is paid at the tap; a card payment that needs digits first opens their field and is sent by
 * done().
 */
#include "screens/checkout/payment_page_model.h"

#include "constants/data_constants.h"
#include "utils/formatters/usd_price_formatter.h"

PaymentPageModel::PaymentPageModel(QList<PartPayment> parts, std::optional<Money> tip,
                                   Money subtotal, PaymentCubit::PartUpdate partUpdate,
                                   PaymentCubit::Completion completion, QObject* parent)
    : QObject(parent),
      m_cubit(new PaymentCubit(std::move(parts), tip, subtotal, std::move(partUpdate),
                               std::move(completion), this)) {
    connect(m_cubit, &PaymentCubit::stateChanged, this, [this] {
        updateWarning();
        Q_EMIT changed();
    });
    connect(amountController(), &TextEditingController::textChanged, this, [this] {
        updateWarning();
        Q_EMIT changed();
    });
    if (PaymentCubit::readMoney(amountController()->text()).cents() == 0) {
        m_warning = QString();
    }
    // Called once by hand, because the cubit filled in the amount before the connections above
    // existed.
    updateWarning();
}

bool PaymentPageModel::buttonsEnabled() const {
    // An empty warning blocks as well: only an absent one enables the buttons.
    return !m_warning.has_value() && !m_cubit->state().isLoading;
}

QString PaymentPageModel::subtotalText() const {
    return PaymentCubit::moneyText(m_cubit->subtotal());
}

QString PaymentPageModel::totalText() const {
    return PaymentCubit::moneyText(m_cubit->state().total);
}

QString PaymentPageModel::remainingText() const {
    return PaymentCubit::moneyText(m_cubit->state().remaining());
}

QVariantList PaymentPageModel::parts() const {
    QVariantList out;
    for (const PartPayment& part : m_cubit->state().partPayments) {
        out.append(
            QVariantMap{{QStringLiteral("id"), part.id},
                        {QStringLiteral("title"), part.title()},
                        {QStringLiteral("amountText"), PaymentCubit::moneyText(part.amount)}});
    }
    return out;
}

bool PaymentPageModel::cashBusy() const {
    const auto& s = m_cubit->state();
    // While a payment is loading, completedMethod tells which of the two buttons shows as busy.
    return s.isLoading && s.completedMethod == PaymentMethodType::cash;
}

bool PaymentPageModel::cardBusy() const {
    const auto& s = m_cubit->state();
    return s.isLoading && s.completedMethod == PaymentMethodType::card;
}

TextEditingController* PaymentPageModel::fieldController(int field) const {
    switch (field) {
        case TipField:
            return tipController();
        case AmountField:
            return amountController();
        case DigitsField:
            return digitsController();
        default:
            // No open field or an unknown number gives null, which callers must check.
            return nullptr;
    }
}

void PaymentPageModel::openField(int field) {
    TextEditingController* controller = fieldController(field);
    if (!controller) {
        return;
    }
    m_field = field;
    // Tells done() that closing the keypad should send a card payment.
    m_fourDigits = field == DigitsField;
    m_replaceArmed = field == AmountField;
    // Kept so that cancel() can put the text back.
    m_textAtOpen = controller->text();
    if (field != DigitsField) {
        controller->selectAll();
    }
    Q_EMIT changed();
}

void PaymentPageModel::afterKey(const QString&) {
    if (m_field != AmountField || !m_replaceArmed) {
        return;
    }
    // The first key after tapping the amount replaces it: its last character in whole
    // dollars (5 gives $5.00).
    m_replaceArmed = false;
    const QString text = amountController()->text();
    // If the key left the field empty or ending in something other than a digit, the amount
    // becomes $0.00.
    const QChar last = text.isEmpty() ? QChar(u'0') : text.back();
    const int dollars = last.isDigit() ? last.digitValue() : 0;
    amountController()->setText(PaymentCubit::moneyText(Money::fromCents(dollars * 100LL)));
}

void PaymentPageModel::closeKeypad() {
    m_field = NoField;
    m_replaceArmed = false;
    Q_EMIT changed();
}

void PaymentPageModel::done() {
    // With fewer or more than four characters, or during a running write, nothing is paid and the
    // digits stay in their field while the keypad closes.
    if (m_fourDigits && digitsController()->text().size() == 4 && !m_cubit->state().isLoading) {
        const QString digits = digitsController()->text();
        digitsController()->clear();
        // Charges the amount noted when the card button was tapped, not what the amount field
        // holds now.
        pay(PaymentMethodType::card, digits, m_cardAmount);
    }
    m_method.reset();
    m_fourDigits = false;
    closeKeypad();
}

void PaymentPageModel::cancel() {
    m_method.reset();
    // Still armed means the amount was opened but no key has replaced it, so there is nothing to
    // put back.
    if (!m_replaceArmed) {
        if (TextEditingController* controller = fieldController(m_field)) {
            // Restoring the tip's text also runs the cubit's tip handling, so the total follows it
            // back.
            controller->setText(m_textAtOpen);
        }
    }
    m_fourDigits = false;
    closeKeypad();
}

void PaymentPageModel::chooseTip(int percent) {
    m_cubit->chooseTip(percent);
}

QString PaymentPageModel::tipText(int percent) const {
    return PaymentCubit::moneyText(m_cubit->tipFor(percent));
}

void PaymentPageModel::payCash() {
    if (!buttonsEnabled()) {
        return;
    }
    closeKeypad();
    // Covers only the stretch of pay() that runs before its task first suspends; after that the
    // cubit's completedMethod shows the progress.
    m_method = PaymentMethodType::cash;
    pay(PaymentMethodType::cash, std::nullopt, shownAmount());
    m_method.reset();
    Q_EMIT changed();
}

void PaymentPageModel::payExternalCard() {
    if (!buttonsEnabled()) {
        return;
    }
    // Four digits are asked unless the shop turned them off (absent counts as on).
    if (DataConstants::shopMetdata.enableFourDigits == false) {
        closeKeypad();
        pay(PaymentMethodType::card, std::nullopt, shownAmount());
        return;
    }
    // Fixed at the tap, since the payment itself waits until done() has four digits.
    m_cardAmount = shownAmount();
    m_method = PaymentMethodType::card;
    openField(DigitsField);
}

void PaymentPageModel::reverse(const QString& id) {
    m_cubit->reversePayment(id);
}

Money PaymentPageModel::shownAmount() const {
    return PaymentCubit::readMoney(amountController()->text());
}

void PaymentPageModel::pay(PaymentMethodType method, std::optional<QString> last4, Money amount) {
    if (amount.cents() == 0) {
        // Nothing left to pay: the checkout completes with the parts as they are.
        if (m_cubit->state().remaining().cents() == 0) {
            m_cubit->completeAsPaid(method);
        }
        // A zero amount with a balance still open does nothing.
        return;
    }
    // The task is not awaited; its outcome reaches the page through the cubit's stateChanged.
    m_cubit->onPay(method, std::move(last4), amount);
}

// With $30.00 remaining, an amount of $40.00 sets kAmountTooHigh and $10.00 or $30.00 clears the
// warning. An amount of $0.00 turns an absent warning into an empty one, which disables the
// buttons without a message.
void PaymentPageModel::updateWarning() {
    const Money remaining = m_cubit->state().remaining();
    const Money amount = PaymentCubit::readMoney(amountController()->text());
    if (remaining.cents() < 0) {
        // The balance goes negative when the total drops below what was paid: $50.00 plus a $10.00
        // tip with $55.00 paid is $5.00 over once the tip is removed.
        m_warning = kPaidTooMuch;
    } else if (remaining.cents() == 0 && amount.cents() == 0) {
        m_warning.reset();  // fully paid: a button completes the checkout
    } else if (amount > remaining) {
        if (!m_warning || m_warning->isEmpty() || *m_warning == kPaidTooMuch) {
            m_warning = kAmountTooHigh;
        }
    } else if (amount.cents() != 0) {
        m_warning.reset();
    } else if (!m_warning || *m_warning == kPaidTooMuch) {
        m_warning = QString();
    }
}
