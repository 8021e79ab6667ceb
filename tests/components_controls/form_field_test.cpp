/*
 * Types into form and search fields key by key and checks the text, caret, error display and
 * signals that follow. The form field tests cover formatting, masking, validation and what a field
 * shows when it opens. The search field tests watch a delayed search, collecting its calls in a
 * list on the loaded root. Values are also set from code, because a formatter may treat them
 * differently from typed ones.
 */
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "components_controls/view_fixture.h"
#include "constants/data_constants.h"
#include "support/wait_until.h"

namespace {

class FormFieldTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // shopData is shared by the whole process, so it is put back to a default model before
        // each test; a value set elsewhere would otherwise carry over.
        DataConstants::shopData = ShopModel{};
    }
};

TEST_F(FormFieldTest, FormattersRunOnTypingAndLeaveTheCaretAtTheEnd) {
    QQuickItem* root = load(R"(
        AppFormField {
            width: 300
            inputFormatters: [ InputFormatter { kind: InputFormatter.USDPrice } ]
        })");
    ASSERT_TRUE(root);
    // The signal is looked up by its text signature on the loaded item. The spy has to exist
    // before typing starts, or the first edits would not be counted.
    QSignalSpy edited(root, SIGNAL(edited(QString)));
    QQuickItem* input = item("appFormFieldInput");
    // The digits are read as cents, so 1234 becomes $12.34, with one edited signal for each key.
    // The caret belongs after all 6 characters. Backspace then leaves $12.3, whose digits 123 are
    // formatted again as $1.23.
    typeInto(input, "1234");
    EXPECT_EQ(root->property("text").toString(), "$12.34");
    EXPECT_EQ(input->property("cursorPosition").toInt(), 6);
    ASSERT_EQ(edited.count(), 4);
    EXPECT_EQ(edited.last().at(0).toString(), "$12.34");
    QTest::keyClick(&window(), Qt::Key_Backspace);
    EXPECT_EQ(root->property("text").toString(), "$1.23");
}

// Typing over a selected text replaces the selection with what is typed, whatever the
// formatter; the typed digits then follow one another.
TEST_F(FormFieldTest, TypingOverTheSelectionReplacesIt) {
    // The Digital row starts with 9876, which already fills maxDigits. Typing 4 and 2 works only
    // if the selection is removed before the limit is applied. In the Percent row the 2 has to
    // land before the sign that follows the 4.
    const struct {
        const char* kind;
        const char* start;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"USDRoundPrice", "15", "42", "$42"},     {"USDPrice", "1234", "42", "$0.42"},
        {"AppPhone", "5551234567", "512", "512"}, {"Digital", "9876", "42", "42"},
        {"Percent", "15", "42", "42%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QQuickItem* root = load(QByteArray("AppFormField { width: 300; inputFormatters: "
                                           "[ InputFormatter { kind: InputFormatter.") +
                                c.kind + "; maxDigits: 4 } ] }");
        ASSERT_TRUE(root);
        QMetaObject::invokeMethod(root, "setText", Q_ARG(QVariant, QString::fromLatin1(c.start)));
        QQuickItem* input = item("appFormFieldInput");
        input->forceActiveFocus();
        QMetaObject::invokeMethod(input, "selectAll");
        // Without a selection the keys would merely add to the text, and the rows would no longer
        // test a replacement.
        ASSERT_FALSE(input->property("selectedText").toString().isEmpty());
        // The keys are sent singly because they do different things: the first replaces the
        // selection, the later ones continue the text it left.
        for (const char key : std::string(c.typed)) {
            QTest::keyClick(&window(), key);
        }
        EXPECT_EQ(root->property("text").toString(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(input->property("selectedText").toString().isEmpty());
    }
}

TEST_F(FormFieldTest, PhoneFieldRefusesAnEleventhDigitAndProgramValuesKeepTenDigits) {
    QQuickItem* root = load(R"(
        AppFormField {
            width: 300
            inputFormatters: [ InputFormatter { kind: InputFormatter.AppPhone } ]
        })");
    ASSERT_TRUE(root);
    // Eleven digits are typed; the first ten fill the number and the final 8 is dropped.
    typeInto(item("appFormFieldInput"), "55512345678");
    EXPECT_EQ(root->property("text").toString(), "(555) 123-4567");

    // A value set from code keeps its last ten digits instead: 015551239876 loses the leading 01,
    // leaving 5551239876.
    QMetaObject::invokeMethod(root, "setText", Q_ARG(QVariant, QStringLiteral("015551239876")));
    EXPECT_EQ(root->property("text").toString(), "(555) 123-9876");
}

TEST_F(FormFieldTest, ObscuredTextShowsOneStarPerCharacter) {
    QQuickItem* root = load("AppFormField { width: 300; obscureText: true }");
    ASSERT_TRUE(root);
    typeInto(item("appFormFieldInput"), "s3cret");
    EXPECT_EQ(root->property("text").toString(), "s3cret");
    // text holds what was typed and displayText what is drawn, so masking must not change the
    // value the owner reads: six characters, six stars.
    EXPECT_EQ(prop("appFormFieldInput", "displayText").toString(), "******");
}

TEST_F(FormFieldTest, ValidatorErrorShowsUnderTheFieldWithTheErrorBorder) {
    QQuickItem* root = load(R"(
        AppFormField {
            width: 300
            validator: (text) => text.length === 0 ? "Please enter a name" : ""
        })");
    ASSERT_TRUE(root);
    EXPECT_EQ(prop("appFormFieldBox", "radius").toReal(), 20);
    EXPECT_EQ(prop("appFormFieldBox", "color").value<QColor>(), QColor(0xE5, 0xE5, 0xE5));
    // The field is empty and so already invalid, but no error appears until validate() is called.
    EXPECT_EQ(item("appFormFieldErrorText"), nullptr);

    QVariant valid;
    QMetaObject::invokeMethod(root, "validate", Q_RETURN_ARG(QVariant, valid));
    EXPECT_FALSE(valid.toBool());
    EXPECT_EQ(prop("appFormFieldErrorText", "text").toString(), "Please enter a name");
    EXPECT_EQ(prop("appFormFieldErrorText", "maximumLineCount").toInt(), 1);
    QObject* border = prop("appFormFieldBox", "border").value<QObject*>();
    ASSERT_TRUE(border);
    EXPECT_EQ(border->property("width").toReal(), 1);
    EXPECT_EQ(border->property("color").value<QColor>(), QColor(0xF0, 0x5B, 0x72));

    typeInto(item("appFormFieldInput"), "Ann");
    // valid still holds false from the first call, so the true checked next must come from this
    // one. An empty string from the validator means no error, and the error text item is then
    // gone.
    QMetaObject::invokeMethod(root, "validate", Q_RETURN_ARG(QVariant, valid));
    EXPECT_TRUE(valid.toBool());
    EXPECT_EQ(item("appFormFieldErrorText"), nullptr);
}

// A stored note arrives while the field is still read-only and the field turns editable
// afterwards (the booking form's customer note): Qt moves the caret to the end then, and a
// multi-line field's scroller follows it. The field opens showing the start either way.
TEST_F(FormFieldTest, AFieldTurningEditableStillShowsTheStartOfItsText) {
    QString note;
    for (int i = 1; i <= 12; ++i) {
        note += QStringLiteral("Line %1 of a long stored note. ").arg(i);
    }
    // One line and two lines are tried because the field scrolls through a separate item only when
    // it has several lines.
    for (const int lines : {1, 2}) {
        SCOPED_TRACE(lines);
        QQuickItem* root = load(QStringLiteral("AppFormField { width: 300; readOnly: true; "
                                               "maximumLines: %1 }")
                                    .arg(lines)
                                    .toUtf8());
        ASSERT_TRUE(root);
        // The order matters: the text has to arrive while the field is read-only, as turning it
        // editable afterwards is what moves the caret.
        root->setProperty("text", note);
        root->setProperty("readOnly", false);
        QQuickItem* input = item("appFormFieldInput");
        ASSERT_TRUE(input);
        EXPECT_EQ(input->property("cursorPosition").toInt(), 0);
        if (QQuickItem* scroller = item("appFormFieldScroller")) {
            // The text must be taller than the view. If it fitted, contentY would be 0 anyway and
            // the next check would prove nothing.
            ASSERT_GT(scroller->property("contentHeight").toReal(), scroller->height());
            EXPECT_EQ(scroller->property("contentY").toReal(), 0);
        } else {
            // A missing scroller is accepted for the one-line field alone, so a renamed or lost
            // scroller fails the two-line case.
            EXPECT_EQ(lines, 1);
        }
    }
}

class SearchFieldTest : public ViewFixture {
protected:
    QQuickItem* loadSearch() {
        // The delay of 80 ms is kept short, and the later waits of 150 and 200 ms are longer than
        // it, so a late or repeated search would show up in the list.
        return load(R"(
            AppSearchTextField {
                width: 300
                delay: 80
                property var searches: []
                onSearch: (text) => searches = searches.concat([text])
            })");
    }
    QStringList searches(QQuickItem* root) const {
        return root->property("searches").toStringList();
    }
};

TEST_F(SearchFieldTest, SearchesTheTrimmedTextAfterTheDelay) {
    QQuickItem* root = loadSearch();
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->property("hasText").toBool());
    typeInto(item("appFormFieldInput"), " nail ");
    EXPECT_TRUE(root->property("hasText").toBool());
    // hasText changes at once, while the search must still be pending here. This relies on the
    // typing taking less than the delay.
    EXPECT_TRUE(searches(root).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return searches(root) == QStringList{"nail"}; }));
    QTest::qWait(150);
    EXPECT_EQ(searches(root), QStringList{"nail"});
}

TEST_F(SearchFieldTest, ClearingWithinTheDelaySearchesEmptyOnceAndNothingLater) {
    QQuickItem* root = loadSearch();
    ASSERT_TRUE(root);
    typeInto(item("appFormFieldInput"), "ann");
    clickItem(item("appSearchClear"));
    // Clearing searches straight away, without the delay, and drops the pending search for "ann".
    // The expected list holds one empty string, which is not the same as an empty list: it means
    // one search with no text.
    EXPECT_EQ(searches(root), QStringList{""});
    EXPECT_EQ(root->property("text").toString(), "");
    EXPECT_FALSE(root->property("hasText").toBool());
    EXPECT_EQ(item("appSearchClear"), nullptr);
    QTest::qWait(200);
    EXPECT_EQ(searches(root), QStringList{""});
}

}  // namespace
