/*
 * Pins how the case, dollar and percent formatters rewrite an edit: the text, the caret and the
 * composing range they hand back. The dollar formatters read digits in three ways, as cents, as
 * whole dollars, and as dollars with typed cents. Amounts are bounded by a signed 64-bit integer:
 * the static functions answer nullopt beyond it, and an edit that would pass it gives back the old
 * value. The percent formatter caps at 100 instead.
 */
#include <gtest/gtest.h>

#include "edit_helpers.h"
#include "utils/formatters/case_text_formatters.h"
#include "utils/formatters/percent_formatter.h"
#include "utils/formatters/usd_cents_price_formatter.h"
#include "utils/formatters/usd_price_formatter.h"

namespace {

TEST(CaseTextFormatterTest, UpperDropsComposingLowerKeepsIt) {
    // The selection is {1, 4} and the composing range {4, 6} covers "de". Changing case here keeps
    // the length, so the selection offsets stay valid.
    const EditValue composing{"Abc de", {1, 4}, {4, 6}};
    EXPECT_EQ(UpperCaseTextFormatter().formatEditUpdate({}, composing),
              (EditValue{"ABC DE", {1, 4}, {}}));
    EXPECT_EQ(LowerCaseTextFormatter().formatEditUpdate({}, composing),
              (EditValue{"abc de", {1, 4}, {4, 6}}));
}

TEST(USDPriceFormatterTest, DigitsAreCents) {
    // Separators carry no meaning: "$12.345" and "$1,234.5" both hold the digits 12345 and so both
    // give $123.45. Leading zeros vanish, and text without a digit gives an empty text, not $0.00.
    const std::pair<QString, QString> cases[] = {
        {"1", "$0.01"},
        {"1234", "$12.34"},
        {"$12.345", "$123.45"},
        {"123456", "$1,234.56"},
        {"$1,234.5", "$123.45"},
        {"0001", "$0.01"},
        {"100000000", "$1,000,000.00"},
        {"$", ""},
        {"", ""},
        {"9223372036854775807", "$92,233,720,368,547,758.07"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(USDPriceFormatter::usdPriceFormat(text), expected) << text.toStdString();
    }
    // One more than the largest signed 64-bit value: the answer is nullopt, not a wrapped amount.
    EXPECT_EQ(USDPriceFormatter::usdPriceFormat("9223372036854775808"), std::nullopt);
}

TEST(USDPriceFormatterTest, TypingDeletingAndCaretAtStart) {
    const USDPriceFormatter f;
    EXPECT_EQ(edits::typedOneByOne(f, "123456"), "$1,234.56");
    EXPECT_EQ(edits::typed(f, "$12.34", "5"), EditValue::atEnd("$123.45"));
    EXPECT_EQ(edits::backspaced(f, "$12.34").text, "$1.23");
    // The zeros left after the deletion are still digits, so the amount becomes zero and the field
    // does not empty.
    EXPECT_EQ(edits::backspaced(f, "$0.01").text, "$0.00");
    // The caret at the very start keeps the proposed text as it is.
    const EditValue atStart = edits::caretAt("5$12.34", 0);
    EXPECT_EQ(f.formatEditUpdate(EditValue::atEnd("$12.34"), atStart), atStart);
    EXPECT_EQ(f.formatEditUpdate(EditValue::atEnd("$12.34"), edits::caretAt("", 0)).text, "");
    // A program-set amount.
    EXPECT_EQ(edits::programSet(f, "2550"), EditValue::atEnd("$25.50"));
    // The composing range of the proposed value is kept.
    EXPECT_EQ(f.formatEditUpdate({}, {"12", EditSelection::collapsed(2), {1, 2}}).composing,
              (ComposingRange{1, 2}));
}

TEST(USDPriceFormatterTest, DigitThatWouldOverflowIsRefused) {
    const USDPriceFormatter f;
    const QString max = "$92,233,720,368,547,758.07";
    // Another digit would multiply the count by ten and pass the limit, so the edit is refused as
    // a whole.
    EXPECT_EQ(edits::typed(f, max, "1"), EditValue::atEnd(max));
    const USDRoundPriceFormatter round;
    // The same integer limit counts dollars here, so the largest amount is a hundred times that of
    // the cents formatter.
    const QString maxDollars = "$9,223,372,036,854,775,807";
    EXPECT_EQ(edits::typed(round, maxDollars, "0"), EditValue::atEnd(maxDollars));
}

TEST(USDRoundPriceFormatterTest, DigitsAreWholeDollars) {
    const USDRoundPriceFormatter f;
    EXPECT_EQ(edits::typedOneByOne(f, "1234"), "$1,234");
    EXPECT_EQ(edits::typedOneByOne(f, "5"), "$5");
    EXPECT_EQ(edits::typedOneByOne(f, "1000000"), "$1,000,000");
    EXPECT_EQ(edits::backspaced(f, "$1,234").text, "$123");
    // Only "$" is left, which holds no digit, so the field empties.
    EXPECT_EQ(edits::backspaced(f, "$1").text, "");
    const EditValue atStart = edits::caretAt("9$1", 0);
    EXPECT_EQ(f.formatEditUpdate(EditValue::atEnd("$1"), atStart), atStart);
}

TEST(USDCentsPriceFormatterTest, DollarsKeepUpToTwoDigitsOfCents) {
    // The first point splits dollars from cents and later points are ignored, so "$1,2.3.4" reads
    // as 12 and 34. Extra cent digits are cut, not rounded: 1234.567 gives $1,234.56. A missing
    // dollar part before a digit reads as 0.
    const std::pair<QString, QString> cases[] = {
        {"25.40", "$25.40"},
        {"25.4", "$25.4"},
        {"25.", "$25."},
        {"1234.567", "$1,234.56"},
        {"$1,2.3.4", "$12.34"},
        {".5", "$0.5"},
        {"007", "$7"},
        {".", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(USDCentsPriceFormatter::usdPriceFormat(text), expected) << text.toStdString();
    }
    // The dollar part alone is already past the limit.
    EXPECT_EQ(USDCentsPriceFormatter::usdPriceFormat("9223372036854775808.1"), std::nullopt);
    const USDCentsPriceFormatter f;
    EXPECT_EQ(edits::typedOneByOne(f, "1250.5"), "$1,250.5");
    EXPECT_EQ(edits::typed(f, "$25.40", "1"), EditValue::atEnd("$25.40"));  // a third cent digit
    EXPECT_EQ(edits::backspaced(f, "$25.40").text, "$25.4");
    EXPECT_EQ(edits::programSet(f, "$25.40"), EditValue::atEnd("$25.40"));
}

TEST(PercentFormatterTest, TypingDeletingAndRefusals) {
    const PercentFormatter f;
    EXPECT_EQ(edits::typed(f, "", "5"), EditValue::atEnd("5%"));
    EXPECT_EQ(edits::typed(f, "5%", "0"), EditValue::atEnd("50%"));
    // The digit was typed before the sign, so the caret stood at 2; the result moves it behind the
    // "%".
    EXPECT_EQ(f.formatEditUpdate(EditValue::atEnd("5%"), edits::caretAt("50%", 2)),
              EditValue::atEnd("50%"));
    // 501 is above the range and becomes 100, so this edit is capped, not refused.
    EXPECT_EQ(f.formatEditUpdate(EditValue::atEnd("50%"), edits::caretAt("501%", 3)),
              EditValue::atEnd("100%"));
    EXPECT_EQ(edits::typed(f, "", "101"), EditValue::atEnd("100%"));
    EXPECT_EQ(edits::typed(f, "", "100"), EditValue::atEnd("100%"));
    // Too many digits for a 64-bit integer must still end at the cap.
    EXPECT_EQ(edits::typed(f, "", "99999999999999999999999"), EditValue::atEnd("100%"));
    // Deleting the "%" deletes the digit before it.
    EXPECT_EQ(edits::backspaced(f, "50%"), EditValue::atEnd("5%"));
    EXPECT_EQ(edits::backspaced(f, "5%"), EditValue::atEnd(""));
    // 0 and text without a digit keep the previous value.
    EXPECT_EQ(edits::typed(f, "", "0"), EditValue::atEnd(""));
    EXPECT_EQ(edits::typed(f, "", "a"), EditValue::atEnd(""));
    EXPECT_EQ(f.formatEditUpdate(EditValue::atEnd("%"), edits::caretAt("%a", 2)),
              EditValue::atEnd("%"));
    // The caret at the very start keeps the proposed value.
    const EditValue atStart = edits::caretAt("7%", 0);
    EXPECT_EQ(f.formatEditUpdate(EditValue::atEnd("%"), atStart), atStart);
}

TEST(PercentFormatterTest, PercentFormatIsDigitsAndSign) {
    EXPECT_EQ(PercentFormatter::percentFormat("4a2%"), "42%");
    EXPECT_EQ(PercentFormatter::percentFormat("%"), "");
}

}  // namespace
