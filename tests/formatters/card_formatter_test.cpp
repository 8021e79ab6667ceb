/*
 * Table-driven checks of three input formatters for card number, expiry date and plain digits.
 * Each case hands a formatter the previous and the proposed edit and compares the result; the
 * edits helpers replay typing and backspacing, feeding each result into the next key.
 */
#include <gtest/gtest.h>

#include "edit_helpers.h"
#include "utils/formatters/credit_card_number_formatter.h"
#include "utils/formatters/digital_input_formatter.h"
#include "utils/formatters/expiry_date_input_formatter.h"

namespace {

TEST(CreditCardNumberFormatterTest, GroupsOfFourWhereverBlanksWere) {
    const CreditCardNumberFormatter f;
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"1234", "1234"},
        {"12345", "1234 5"},
        {"12345678", "1234 5678"},
        {"1234 5678 9", "1234 5678 9"},
        {"1 2345 67 89", "1234 5678 9"},
        {"1234567812345678", "1234 5678 1234 5678"},
    };
    for (const auto& [text, expected] : cases) {
        // The proposed caret sits at 1, yet the result is expected with the caret at the end.
        EXPECT_EQ(f.formatEditUpdate({}, edits::caretAt(text, 1)), EditValue::atEnd(expected))
            << text.toStdString();
    }
    EXPECT_EQ(edits::typedOneByOne(f, "123456789"), "1234 5678 9");
    // Removing the 5 leaves "1234 ", and the trailing blank goes as well.
    EXPECT_EQ(edits::backspaced(f, "1234 5").text, "1234");
}

TEST(ExpiryDateInputFormatterTest, SlashFollowsTheMonth) {
    const ExpiryDateInputFormatter f;
    const std::tuple<QString, QString, QString> cases[] = {
        // previous, proposed, shown
        {"1", "13", "12/"},        {"1", "19", "12/"},         {"0", "07", "07/"},
        {"0", "00", "00/"},        {"1", "12", "12/"},         {"1", "1a", "1a/"},
        {"12/", "12", "1"},        {"12/2", "12/25", "12/25"}, {"", "1", "1"},
        {"12/25", "12/2", "12/2"},
    };
    for (const auto& [before, proposed, expected] : cases) {
        EXPECT_EQ(f.formatEditUpdate(EditValue::atEnd(before), edits::caretAt(proposed, 0)),
                  EditValue::atEnd(expected))
            << before.toStdString() << " -> " << proposed.toStdString();
    }
    // The 9 turns "19" into "12/", and 2 and 5 then follow the slash.
    EXPECT_EQ(edits::typedOneByOne(f, "1925"), "12/25");
    EXPECT_EQ(edits::backspaced(f, "12/").text, "1");
}

TEST(DigitalInputFormatterTest, FirstFourDigitsWithComposingKept) {
    const DigitalInputFormatter f;
    EXPECT_EQ(f.formatEditUpdate({}, edits::caretAt("a12b345", 2)).text, "1234");
    EXPECT_EQ(edits::typedOneByOne(f, "98765"), "9876");
    // Dropping the x moves the caret to 2, while the composing range {2, 3} passes through
    // unchanged.
    const EditValue composing{"12x", EditSelection::collapsed(1), {2, 3}};
    EXPECT_EQ(f.formatEditUpdate({}, composing),
              (EditValue{"12", EditSelection::collapsed(2), {2, 3}}));
    // The constructor argument replaces the default limit of four digits.
    EXPECT_EQ(DigitalInputFormatter(6).formatEditUpdate({}, edits::caretAt("1234567", 7)).text,
              "123456");
}

}  // namespace
