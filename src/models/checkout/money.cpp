#include "models/checkout/money.h"

#include <QJsonObject>
#include <QLocale>
#include <cmath>

#include "models/base/json_reader.h"

namespace {

// Largest magnitude in dollars whose cents still fit comfortably in 64 bits and whose
// decimal form stays exact.
constexpr double kMaxDollars = 9.0e13;

}  // namespace

std::optional<Money> Money::fromDollars(double dollars) {
    if (!std::isfinite(dollars) || std::fabs(dollars) > kMaxDollars) {
        return std::nullopt;
    }
    // The shortest text that reads back as the same double is the decimal the sender
    // meant ("1.005", not 1.00499999999999989...); round that text to cents.
    const QString text = QString::number(dollars, 'f', QLocale::FloatingPointShortest);
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);

    qint64 cents = whole.toLongLong() * 100;
    cents += fraction.size() > 0 ? fraction.at(0).digitValue() * 10 : 0;
    cents += fraction.size() > 1 ? fraction.at(1).digitValue() : 0;
    if (fraction.size() > 2 && fraction.at(2).digitValue() >= 5) {
        cents += 1;  // half away from zero: the sign is applied after
    }
    return Money(negative ? -cents : cents);
}

namespace json_read {

std::optional<Money> money(const QJsonObject& o, const QString& key) {
    const auto dollars = real(o, key);
    if (!dollars) {
        return std::nullopt;
    }
    const auto amount = Money::fromDollars(*dollars);
    if (!amount) {
        throw JsonTypeError(key, QStringLiteral("amount of money in range"));
    }
    return amount;
}

}  // namespace json_read
