/*
 * Two pure text steps, each building a new string in one pass over its input.
 */
#include "utils/formatters/formatter_text.h"

namespace formatter_text {

QString digitsOnly(const QString& text) {
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits.append(c);
        }
    }
    return digits;
}

QString groupThousands(const QString& digits) {
    QString grouped;
    const auto n = digits.size();
    grouped.reserve(n + n / 3);
    for (qsizetype i = 0; i < n; ++i) {
        // A comma goes where the count of digits left is a multiple of three: 1234567 gets one
        // before index 1 and index 4. The i > 0 test keeps 123 from becoming ,123.
        if (i > 0 && (n - i) % 3 == 0) {
            grouped.append(QLatin1Char(','));
        }
        grouped.append(digits.at(i));
    }
    return grouped;
}

}  // namespace formatter_text
