#pragma once

#include <QJsonValue>
#include <QString>
#include <compare>
#include <optional>

// An amount of money as whole cents, so that sums of lines, tips and part payments are
// exact and always add up. Read from any JSON number (rounded to the nearest cent, half
// away from zero) and written as a number with at most two decimals.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(qint64 cents) { return Money(cents); }
    // Rounds by the shortest decimal form of `dollars`, so 1.005 gives 101 cents and
    // 30.000000000000004 gives 3000. Non-finite or out-of-range input gives none.
    static std::optional<Money> fromDollars(double dollars);

    constexpr qint64 cents() const { return m_cents; }
    double dollars() const { return static_cast<double>(m_cents) / 100.0; }
    // The wire form: a JSON number whose shortest text has at most two decimals.
    QJsonValue toJson() const { return QJsonValue(dollars()); }

    constexpr Money operator+(Money other) const { return Money(m_cents + other.m_cents); }
    constexpr Money operator-(Money other) const { return Money(m_cents - other.m_cents); }
    constexpr Money& operator+=(Money other) {
        m_cents += other.m_cents;
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        m_cents -= other.m_cents;
        return *this;
    }
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(qint64 cents) : m_cents(cents) {}
    qint64 m_cents = 0;
};

inline size_t qHash(Money m, size_t seed = 0) {
    return ::qHash(m.cents(), seed);
}

class QJsonObject;

namespace json_read {
// A money key: any JSON number, or null or absent; another kind, or a number too large
// to hold in cents, throws JsonTypeError.
std::optional<Money> money(const QJsonObject& o, const QString& key);
}  // namespace json_read
