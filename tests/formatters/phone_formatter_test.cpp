/*
 * Checks the phone formatters both as plain text functions and as edit filters that weigh an old
 * value against a proposed one. The static functions are fed texts directly, while the edit cases
 * go through the helpers in edits, which act out typing, deleting and setting a value by program.
 * The shop's phone code in DataConstants is shared state that decides prefix and grouping when a
 * call names no code, so the fixture puts a default shop back around the tests.
 */
#include <gtest/gtest.h>

#include <optional>

#include "constants/data_constants.h"
#include "edit_helpers.h"
#include "utils/formatters/app_phone_formatter.h"
#include "utils/formatters/australia_phone_formatter.h"
#include "utils/formatters/international_phone_formatter.h"

namespace {

using std::nullopt;

class PhoneFormatterTest : public ::testing::Test {
protected:
    // shopData is global: a phone code left by one test would change the grouping in the next, so
    // it is reset on both sides.
    void SetUp() override { DataConstants::shopData = ShopModel{}; }
    void TearDown() override { DataConstants::shopData = ShopModel{}; }
};

struct PhoneCase {
    QString text;
    std::optional<QString> phoneCode;
    std::optional<QString> oldValue;
    QString expected;
};

TEST_F(PhoneFormatterTest, PhoneFormatForAShopWithCodeOne) {
    // A plus sign matters here: "+61412345678" loses the whole +61 and leaves nine digits, while
    // "61412345678" loses just its first digit and leaves ten. Both stay ungrouped.
    const PhoneCase cases[] = {
        {"1234567890", nullopt, nullopt, "(123) 456-7890"},
        {"+1 123 456 7890", nullopt, nullopt, "(123) 456-7890"},
        {"+1 (123) 456-7890", nullopt, nullopt, "(123) 456-7890"},
        {"11234567890", nullopt, nullopt, "(123) 456-7890"},
        {"0412345678", "61", nullopt, "0412345678"},
        {"0412345678", "+61", nullopt, "0412345678"},
        {"+61412345678", nullopt, nullopt, "412345678"},
        {"61412345678", nullopt, nullopt, "1412345678"},
        {"(123) 456-78901", nullopt, "(123) 456-7890", "(123) 456-7890"},
        {"(123) 456-789", nullopt, "(123) 456-78", "(123) 456-789"},
        {"", nullopt, nullopt, ""},
        {"abc", nullopt, nullopt, ""},
        // A code other than 61 groups even an Australian-looking text.
        {"+61412345678", "1", nullopt, "(412) 345-678"},
        // United States area codes 612 to 619 stay United States numbers.
        {"6125551234", nullopt, nullopt, "(612) 555-1234"},
        {"619555", nullopt, nullopt, "(619) 555"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppPhoneFormatter::phoneFormat(c.text, c.phoneCode, c.oldValue), c.expected)
            << c.text.toStdString();
    }
}

TEST_F(PhoneFormatterTest, ShopCodeDecidesTheStrippedPrefixAndGrouping) {
    DataConstants::shopData.phoneCode = QStringLiteral("+61");
    EXPECT_EQ(AppPhoneFormatter::phoneFormat("0412345678"), "0412345678");
    // With code 44 the +44 is taken off and the remaining 2079460958 is grouped as any ten digits
    // are.
    DataConstants::shopData.phoneCode = QStringLiteral("44");
    EXPECT_EQ(AppPhoneFormatter::phoneFormat("+44 20 7946 0958"), "(207) 946-0958");
}

TEST_F(PhoneFormatterTest, TypingKeepsAtMostTenDigits) {
    const AppPhoneFormatter f;
    EXPECT_EQ(edits::typedOneByOne(f, "1234567890"), "(123) 456-7890");
    // The proposed text would hold eleven digits, so the old value comes back with the caret at
    // the end.
    const EditValue eleventh = edits::typed(f, "(123) 456-7890", "1");
    EXPECT_EQ(eleventh, EditValue::atEnd("(123) 456-7890"));
    EXPECT_EQ(edits::backspaced(f, "(123) 456-7890").text, "(123) 456-789");
    // Brackets start at the fourth digit, so going back to three digits removes them too.
    EXPECT_EQ(edits::backspaced(f, "(123) 4").text, "123");
    EXPECT_EQ(edits::typedOneByOne(f, "61412345678"), "(614) 123-4567");
    // A longer number pasted into the empty field is refused.
    EXPECT_EQ(edits::typed(f, "", "+1 (555) 123-45678").text, "");
}

TEST_F(PhoneFormatterTest, ProgramSetNumberKeepsItsLastTenDigits) {
    const AppPhoneFormatter f;
    EXPECT_EQ(edits::programSet(f, "5551234567"), EditValue::atEnd("(555) 123-4567"));
    // Of these twelve digits the leading 01 is dropped.
    EXPECT_EQ(edits::programSet(f, "015551234567").text, "(555) 123-4567");
    EXPECT_EQ(edits::programSet(AppPhoneFormatter("61"), "0412345678").text, "0412345678");
}

TEST_F(PhoneFormatterTest, InternationalGroupingByDigitCount) {
    // Characters other than digits are skipped before counting, so "a1-2(3)4" counts as 1234.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"1", "1"},
        {"123", "123"},
        {"1234", "(123) 4"},
        {"123456", "(123) 456"},
        {"1234567", "(123) 456-7"},
        {"123456789", "(123) 456-789"},
        {"12345678901", "(123) 456-7890"},
        {"a1-2(3)4", "(123) 4"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(InternationalPhoneFormatter::internationalPhoneFormat(text), expected)
            << text.toStdString();
    }
    const InternationalPhoneFormatter f;
    EXPECT_EQ(edits::typed(f, "(123) 456-7890", "5"), EditValue::atEnd("(123) 456-7890"));
}

TEST_F(PhoneFormatterTest, AustraliaKeepsDigitsWithoutLimit) {
    EXPECT_EQ(AustraliaPhoneFormatter::australiaPhoneFormat("+61 (04) 1234-5678 9"),
              "610412345678"
              "9");
    const AustraliaPhoneFormatter f;
    EXPECT_EQ(edits::typed(f, "041", "x2"), EditValue::atEnd("0412"));
}

}  // namespace
