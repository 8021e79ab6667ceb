/*
 * Checks the text helpers for emails, phones, names and conversation summaries, mostly through
 * tables of input and expected output that a loop walks. The phone tests also depend on the global
 * shop data, so they run under a fixture that resets it after each test. Expectations print the
 * input, so a failing row can be found.
 */
#include <gtest/gtest.h>

#include "constants/data_constants.h"
#include "utils/clean_conversation_summary.h"
#include "utils/email_string_ext.h"
#include "utils/string_ext.h"
#include "utils/string_extension.h"

namespace {

// Decodes explicitly as UTF-8 because some rows hold accented letters, Arabic digits or an emoji.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(StringExt, IsValidEmailMatchesTheWholeText) {
    struct Case {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        {"mary.ann.lee@mail.shop.example", true},
        {"\"mary ann\"@[192.168.0.1]", true},
        {"nails+booking@shop.com", true},
        {"a@-shop.co", true},
        {"a@b.c", false},
        {"mary..ann@shop.com", false},
        {"mary.@shop.com", false},
        {"mary@localhost", false},
        {"mary ann@shop.com", false},
        {"mary@shop.com\n", false},
        {"mary@shop.com ", false},
        {"mary@[1.2.3]", false},
        {"@shop.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExt::isValidEmail(text(c.address)), c.valid) << c.address;
    }
    EXPECT_FALSE(StringExt::isValidEmail(std::nullopt));
}

TEST(StringExt, SmallTests) {
    EXPECT_FALSE(StringExt::notNullOrEmpty(std::nullopt));
    EXPECT_FALSE(StringExt::notNullOrEmpty(QString()));
    // A single blank counts as content, so nothing is trimmed before the check.
    EXPECT_TRUE(StringExt::notNullOrEmpty(text(" ")));

    EXPECT_EQ(StringExt::capitalize(text("MARY-ann")), text("Mary-ann"));
    EXPECT_EQ(StringExt::capitalize(text("x")), text("X"));
    // QString compares null and empty as equal, so this accepts either result.
    EXPECT_EQ(StringExt::capitalize(text("")), QString());
    EXPECT_EQ(StringExt::capitalize(std::nullopt), QString());
    EXPECT_EQ(StringExt::capitalize(text("éLODIE")), text("Élodie"));

    // The first element names std::pair so that the list's type can be deduced; the bare braces
    // after it rely on that.
    for (const auto& [value, numeric] :
         {std::pair{"", false}, {"0123", true}, {"12a", false}, {"١٢٣", false}, {" 12", false}}) {
        EXPECT_EQ(StringExt::isNumericOnly(text(value)), numeric) << value;
        EXPECT_EQ(StringExtension::isNumber(text(value)), numeric) << value;
    }
    EXPECT_FALSE(StringExt::isNumericOnly(std::nullopt));

    // Thirteen digits lose the leading 614; shorter text comes back unchanged.
    EXPECT_EQ(StringExt::last10(text("6145551234567")), text("5551234567"));
    EXPECT_EQ(StringExt::last10(text("12345")), text("12345"));
    EXPECT_EQ(StringExt::last10(QString()), QString());
}

class PhoneText : public ::testing::Test {
protected:
    // Without this reset, a phone code set by one test would carry over into the next.
    void TearDown() override { DataConstants::shopData = ShopModel{}; }
    static void setShopCode(std::optional<QString> code) {
        DataConstants::shopData.phoneCode = code;
    }
};

TEST_F(PhoneText, RawPhoneKeepsTheNationalDigits) {
    struct Case {
        std::optional<QString> shopCode;
        const char* phone;
        const char* digits;
    };
    // With no shop code, both +61 and +1 are dropped. With +44 set, a +44 number loses its prefix,
    // but +1 555 123 4567 keeps its 1 and gives 15551234567.
    const Case cases[] = {
        {std::nullopt, "+61 412 345 678", "412345678"},
        {std::nullopt, "+1 (555) 123-4567", "5551234567"},
        {QStringLiteral("+1"), "+1 (555) 123-4567", "5551234567"},
        {QStringLiteral("61"), "+61412345678", "412345678"},
        {QStringLiteral("+44"), "+44 20 7946 0958", "2079460958"},
        {QStringLiteral("+44"), "+1 555 123 4567", "15551234567"},
        {std::nullopt, "555.123.4567", "5551234567"},
    };
    for (const Case& c : cases) {
        setShopCode(c.shopCode);
        EXPECT_EQ(EmailStringExt::rawPhone(text(c.phone)), text(c.digits)) << c.phone;
    }
}

TEST_F(PhoneText, PhoneHiddenShowsAtMostTheLastFourDigits) {
    struct Case {
        const char* phone;
        const char* masked;
    };
    // Six digits are too few for the pattern, so each character becomes an x, as do the seven
    // letters of abcdefg.
    const Case cases[] = {
        {"5551234567", "(xxx) xxx-4567"},
        {"+15551234567", "(xxx) xxx-4567"},
        {"(555) 123-4567", "(xxx) xxx-4567"},
        {"+61412345678", "(xxx) xxx-5678"},
        {"123456", "xxxxxx"},
        {"", ""},
        {"abcdefg", "xxxxxxx"},
    };
    setShopCode(QStringLiteral("+1"));
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtension::phoneHidden(text(c.phone)), text(c.masked)) << c.phone;
    }
}

TEST_F(PhoneText, ShopCodeIsReadWithoutItsPlus) {
    setShopCode(QStringLiteral("+61"));
    EXPECT_EQ(DataConstants::shopPhoneCode(), text("61"));
    EXPECT_TRUE(DataConstants::isAustraliaPhoneCode());
    setShopCode(std::nullopt);
    // An unset code falls back to 1.
    EXPECT_EQ(DataConstants::shopPhoneCode(), text("1"));
}

TEST(EmailStringExt, EmailValidLooksAtTheStartOnly) {
    // Text after a match is ignored, so "shop.c and more" passes here, though a leading blank
    // still fails. StringExt::isValidEmail is stricter and rejects even one trailing blank.
    for (const auto& [value, valid] : {std::pair{"mary@shop.com", true},
                                       {"m.a+r_y@shop.c and more", true},
                                       {"mary@shop", false},
                                       {"mary@.com", false},
                                       {" mary@shop.com", false},
                                       {"mary@sh-op.com", false},
                                       {"", false}}) {
        EXPECT_EQ(EmailStringExt::emailValid(text(value)), valid) << value;
    }
}

TEST(StringExtension, RawTextDropsSymbolsButKeepsLettersAndBlanks) {
    EXPECT_EQ(StringExtension::rawText(text("Mary-Ann O'Neil, #1!")), text("MaryAnn ONeil 1"));
    EXPECT_EQ(StringExtension::rawText(text("José_2\tx")), text("José_2\tx"));
    // The blank after the emoji survives, so the result isn't trimmed.
    EXPECT_EQ(StringExtension::rawText(text("💅 nails")), text(" nails"));
}

TEST(CleanConversationSummary, LabelBarAndTrim) {
    struct Case {
        const char* summary;
        const char* cleaned;
    };
    // Only the first upper-case label goes, along with the blanks after it, and the text is cut at
    // the first bar. A leading bar therefore leaves nothing.
    const Case cases[] = {
        {"SUMMARY: Client booked a pedicure | intent=BOOK", "Client booked a pedicure"},
        {"  Plain summary \n", "Plain summary"},
        {"", ""},
        {"A | B | C", "A"},
        {"Intro SUMMARY:  Booked SUMMARY: again", "Intro Booked SUMMARY: again"},
        {"summary: lower case stays", "summary: lower case stays"},
        {"| only after", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cleanConversationSummary(text(c.summary)), text(c.cleaned)) << c.summary;
    }
}

}  // namespace
