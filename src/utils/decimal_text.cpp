/*
 * Writes doubles as decimal text without leaving the rounding to a library. fixed expands the
 * value into all its digits, rounds them as characters, then restores point and sign;
 * groupThousands works on such finished text.
 */
#include "utils/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace decimal_text {

QString fixed(double value, int decimals) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        const QString infinity(QChar(0x221E));
        return value < 0 ? QLatin1Char('-') + infinity : infinity;
    }
    decimals = std::max(0, decimals);
    // 1,100 fraction digits hold every double exactly (the longest needs 1,074), so the
    // text below is the exact binary value and the rounding is ours.
    std::array<char, 1500> buffer{};
    // The largest double has 309 whole digits; with the point and 1,100 fraction digits that makes
    // 1,410 characters, which fit the buffer.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::fixed, 1100);
    const std::string exact(buffer.data(), result.ptr);
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    // One digit decides, since a tie also starts with 5. It must exist, so `decimals` has to stay
    // below 1,100.
    const bool roundUp = exact[point + 1 + decimals] >= '5';
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        // 9.996 with two decimals keeps "999", which carries to "000" and then "1000", read as
        // 10.00.
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
        }
    }
    const std::size_t wholeDigits = digits.size() - decimals;
    std::string text = digits.substr(0, wholeDigits);
    if (decimals > 0) {
        text += '.' + digits.substr(wholeDigits);
    }
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    if (std::signbit(value) && !isZero) {
        text.insert(text.begin(), '-');
    }
    return QString::fromLatin1(text);
}

QString groupThousands(const QString& plain) {
    const qsizetype signLength = plain.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype wholeEnd = plain.indexOf(QLatin1Char('.'));
    if (wholeEnd < 0) {
        wholeEnd = plain.size();
    }
    QString out = plain;
    // Working from the right keeps the remaining positions valid. "-123456" gets a comma at 4 and
    // stops at 1, so none follows the sign.
    for (qsizetype i = wholeEnd - 3; i > signLength; i -= 3) {
        out.insert(i, QLatin1Char(','));
    }
    return out;
}

}  // namespace decimal_text
