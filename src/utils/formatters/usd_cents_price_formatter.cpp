/*
 * Shows dollars with optional cents by splitting the text at its first point, reducing both sides
 * to digits and joining them again; price_edit::formatPrice turns the result into the field's
 * value.
 */
#include "utils/formatters/usd_cents_price_formatter.h"

#include "utils/formatters/formatter_text.h"
#include "utils/formatters/price_edit.h"

std::optional<QString> USDCentsPriceFormatter::usdPriceFormat(const QString& text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = formatter_text::digitsOnly(point < 0 ? text : text.left(point));
    // Digits after a second point still count as cents, so 1.2.3 gives 23. Further digits are cut,
    // not rounded: 1.239 also gives 23.
    const QString cents =
        point < 0 ? QString() : formatter_text::digitsOnly(text.mid(point + 1)).left(2);
    if (whole.isEmpty() && cents.isEmpty()) {
        return QString();
    }
    // Stays 0 when only cents were typed: .5 shows as $0.5.
    qint64 dollars = 0;
    if (!whole.isEmpty()) {
        bool ok = false;
        dollars = whole.toLongLong(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    QString shown = QStringLiteral("$") + formatter_text::groupThousands(QString::number(dollars));
    // The point is kept even without cents, so that typing 12. can go on to 12.5.
    if (point >= 0) {
        shown += QLatin1Char('.') + cents;
    }
    return shown;
}

EditValue USDCentsPriceFormatter::formatEditUpdate(const EditValue& oldValue,
                                                   const EditValue& newValue) const {
    return price_edit::formatPrice(oldValue, newValue, &USDCentsPriceFormatter::usdPriceFormat);
}
