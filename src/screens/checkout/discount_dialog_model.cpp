/*
 * Runs one text field that holds either a percentage or dollars and remembers a number for each
 * mode. The text is the working value: its digits are parsed back whenever the mode changes or the
 * result is asked for. Amounts are cents in the digits but dollars in the stored map and in the
 * result.
 */
#include "screens/checkout/discount_dialog_model.h"

#include "utils/money_format.h"

namespace {
double digitsValue(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit()) {
            digits.append(c);
        }
    }
    // Fifteen digits stay below 2^53, so the double holds the number exactly.
    return digits.isEmpty() ? 0 : digits.left(15).toDouble();
}
}  // namespace

DiscountDialogModel::DiscountDialogModel(QObject* parent)
    : QObject(parent),
      m_formatter(new InputFormatter(this)),
      m_controller(new TextEditingController(this)) {
    m_formatter->setKind(InputFormatter::Kind::Percent);
}

void DiscountDialogModel::setFormatted(const QString& proposed) {
    // The old value is given as empty, so the text is formatted as a fresh entry and not as an
    // edit of the field's content.
    m_controller->setText(
        m_formatter->formatEditUpdate(EditValue::atEnd(QString()), EditValue::atEnd(proposed))
            .text);
}

void DiscountDialogModel::store() {
    const double value = digitsValue(m_controller->text());
    if (m_mode == DiscountType::percent) {
        m_stored.insert(int(DiscountType::percent), value);
    } else if (value > 0) {
        // "$10.00" has the digits 1000 and is stored as 10.0.
        m_stored.insert(int(DiscountType::price), value / 100.0);
    }
}

void DiscountDialogModel::fillFromStored() {
    const auto it = m_stored.constFind(int(m_mode));
    if (it == m_stored.constEnd()) {
        m_controller->clear();
        return;
    }
    if (m_mode == DiscountType::percent) {
        setFormatted(QString::number(static_cast<qint64>(*it)));
    } else {
        m_controller->setText(QStringLiteral("$") + DoubleExtenstion::currencyFormat(*it));
    }
}

void DiscountDialogModel::switchMode(int mode) {
    const DiscountType next = mode == 0 ? DiscountType::percent : DiscountType::price;
    if (next == m_mode) {
        return;
    }
    // Must run before m_mode changes, because store() files the field's value under the current
    // mode.
    store();
    m_mode = next;
    // Must be set before fillFromStored(), which sends a percentage through this formatter.
    m_formatter->setKind(m_mode == DiscountType::percent ? InputFormatter::Kind::Percent
                                                         : InputFormatter::Kind::USDPrice);
    fillFromStored();
    Q_EMIT modeChanged();
}

void DiscountDialogModel::chip(int value) {
    // The dollar text counts in cents, so chip 10 is passed as 1000 to give $10.00.
    setFormatted(QString::number(m_mode == DiscountType::percent ? value : value * 100));
}

QVariantMap DiscountDialogModel::result() {
    store();
    return {{QStringLiteral("type"), mode()},
            {QStringLiteral("value"), m_stored.value(int(m_mode), 0.0)}};
}

// A map without "type" reads as a percentage, and one without "value" as 0.
LineDiscount DiscountDialogModel::toDiscount(const QVariantMap& result) {
    return LineDiscount{result.value(QStringLiteral("type")).toInt() == 0 ? DiscountType::percent
                                                                          : DiscountType::price,
                        result.value(QStringLiteral("value")).toDouble()};
}
