#include "utils/formatters/usd_price_formatter.h"

#include "utils/formatters/formatter_text.h"

namespace {

// The digits of the text as a count; 0 without digits, none when it overflows.
std::optional<qint64> readCount(const QString& digits) {
    if (digits.isEmpty()) {
        return 0;
    }
    bool ok = false;
    const qint64 count = digits.toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return count;
}

using PriceFormat = std::optional<QString> (*)(const QString&);

EditValue formatPrice(const EditValue& oldValue, const EditValue& newValue, PriceFormat format) {
    if (newValue.selection.baseOffset == 0) {
        return newValue;
    }
    const std::optional<QString> shown = format(newValue.text);
    if (!shown) {
        return oldValue;
    }
    EditValue result = EditValue::atEnd(*shown);
    result.composing = newValue.composing;
    return result;
}

}  // namespace

std::optional<QString> USDPriceFormatter::usdPriceFormat(const QString& text) {
    const QString digits = formatter_text::digitsOnly(text);
    if (digits.isEmpty()) {
        return QString();
    }
    const std::optional<qint64> cents = readCount(digits);
    if (!cents) {
        return std::nullopt;
    }
    const qint64 dollars = *cents / 100;
    const qint64 rest = *cents % 100;
    return QStringLiteral("$") + formatter_text::groupThousands(QString::number(dollars)) +
           QLatin1Char('.') + QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
}

EditValue USDPriceFormatter::formatEditUpdate(const EditValue& oldValue,
                                              const EditValue& newValue) const {
    return formatPrice(oldValue, newValue, &USDPriceFormatter::usdPriceFormat);
}

std::optional<QString> USDRoundPriceFormatter::usdPriceFormat(const QString& text) {
    const QString digits = formatter_text::digitsOnly(text);
    if (digits.isEmpty()) {
        return QString();
    }
    const std::optional<qint64> dollars = readCount(digits);
    if (!dollars) {
        return std::nullopt;
    }
    return QStringLiteral("$") + formatter_text::groupThousands(QString::number(*dollars));
}

EditValue USDRoundPriceFormatter::formatEditUpdate(const EditValue& oldValue,
                                                   const EditValue& newValue) const {
    return formatPrice(oldValue, newValue, &USDRoundPriceFormatter::usdPriceFormat);
}
