/*
 * Two money formats that read the digits of the text as one count and differ in its unit, cents or
 * whole dollars. The "$", commas and points are dropped before reading, so a price already shown
 * can be read again with the next digit. Both pass their format function to
 * price_edit::formatPrice, where a result of none keeps the old value.
 */
#include "utils/formatters/usd_price_formatter.h"

#include "utils/formatters/formatter_text.h"
#include "utils/formatters/price_edit.h"

namespace {

// The digits of the text as a count; 0 without digits, none when it overflows.
std::optional<qint64> readCount(const QString& digits) {
    if (digits.isEmpty()) {
        return 0;
    }
    bool ok = false;
    // The conversion fails above 9223372036854775807, and that failure is the overflow test.
    const qint64 count = digits.toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return count;
}

}  // namespace

std::optional<QString> USDPriceFormatter::usdPriceFormat(const QString& text) {
    // A 5 typed after $12.34 leaves the digits 12345, so the amount becomes $123.45.
    const QString digits = formatter_text::digitsOnly(text);
    // Tested before readCount, which gives 0 for no digits and would fill a cleared field with
    // $0.00.
    if (digits.isEmpty()) {
        return QString();
    }
    const std::optional<qint64> cents = readCount(digits);
    if (!cents) {
        return std::nullopt;
    }
    const qint64 dollars = *cents / 100;
    const qint64 rest = *cents % 100;
    // The cents are padded to two digits: a count of 5 shows as $0.05, not $0.5.
    return QStringLiteral("$") + formatter_text::groupThousands(QString::number(dollars)) +
           QLatin1Char('.') + QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
}

EditValue USDPriceFormatter::formatEditUpdate(const EditValue& oldValue,
                                              const EditValue& newValue) const {
    return price_edit::formatPrice(oldValue, newValue, &USDPriceFormatter::usdPriceFormat);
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
    // Going through the number drops leading zeros: 007 shows as $7.
    return QStringLiteral("$") + formatter_text::groupThousands(QString::number(*dollars));
}

EditValue USDRoundPriceFormatter::formatEditUpdate(const EditValue& oldValue,
                                                   const EditValue& newValue) const {
    return price_edit::formatPrice(oldValue, newValue, &USDRoundPriceFormatter::usdPriceFormat);
}
