/*
 * Pins how amounts are rounded and written: two-decimal rounding of doubles, money texts with and
 * without decimals, and grouped whole numbers. The tables mix ties, values whose binary form lies
 * just off a tie, negatives and carries into a new digit, since these are the places where a
 * change of rounding method shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "utils/money_format.h"
#include "utils/num_ext.h"

namespace {

TEST(DoubleExt, ToPrecisionRoundsTheExactBinaryValue) {
    struct Case {
        double value;
        double expected;
    };
    // Rounding follows the stored value, with exact ties going away from zero. 0.125 is exact and
    // becomes 0.13, while 2.675 is stored slightly below the tie and becomes 2.67. Multiplying by
    // 100 first would break this, because that product rounds to exactly 267.5 and would give
    // 2.68.
    const Case cases[] = {
        {0.125, 0.13},
        {-0.125, -0.13},
        {2.675, 2.67},
        {10.005, 10.01},
        {1.005, 1.0},
        {10.004, 10.0},
        {0.375, 0.38},
        {19.999, 20.0},
        {-2.5, -2.5},
        {0.0, 0.0},
        {1234567.891, 1234567.89},
        {99.995, 100.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleExt::toPrecision(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(DoubleExt::toPrecision(1e22), 1e22);
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(DoubleExt::toPrecision(std::numeric_limits<double>::quiet_NaN())));
}

TEST(MoneyFormat, TwoDecimalsAndWholeDollars) {
    struct Case {
        double value;
        const char* twoDecimals;
        const char* whole;
    };
    // Both texts start from the original value: 100.4999 gives 100.50 but the whole amount is 100,
    // not 101. Rounding comes before grouping, so 999.995 gains a comma as 1,000.00, and a
    // negative that rounds to zero loses its minus sign.
    const Case cases[] = {
        {1234.5, "1,234.50", "1,235"},
        {0.0, "0.00", "0"},
        {0.125, "0.13", "0"},
        {999.995, "1,000.00", "1,000"},
        {-1234567.891, "-1,234,567.89", "-1,234,568"},
        {12.0, "12.00", "12"},
        {100.4999, "100.50", "100"},
        {-0.001, "0.00", "0"},
        {2.5, "2.50", "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleExtenstion::currencyFormat(c.value), QString::fromLatin1(c.twoDecimals))
            << c.value;
        EXPECT_EQ(DoubleExtenstion::roundCurrencyFormat(c.value), QString::fromLatin1(c.whole))
            << c.value;
    }
}

TEST(MoneyFormat, GroupedIntegers) {
    struct Case {
        qint64 value;
        const char* expected;
    };
    // The sign does not count as a digit when grouping, so -999 gets no comma.
    const Case cases[] = {
        {0, "0"},          {999, "999"},   {1000, "1,000"},       {1200000, "1,200,000"},
        {-1234, "-1,234"}, {-999, "-999"}, {1234567, "1,234,567"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NumExt::currency(c.value), QString::fromLatin1(c.expected)) << c.value;
        // The integer version has nothing to round and must give the same text.
        EXPECT_EQ(IntExt::roundCurrencyFormat(c.value), QString::fromLatin1(c.expected)) << c.value;
    }
}

}  // namespace
