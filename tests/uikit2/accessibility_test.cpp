/*
 * Checks what a text field tells assistive technology: a mask of equal length while obscured, the
 * real text while shown. The test types into the field's inner input and reads that same item back
 * through Qt's accessibility interface.
 */
#include <QAccessible>
#include <QTest>

#include "view_fixture.h"

namespace {

class AccessibilityTest : public ViewFixture {
protected:
    // Qt caches and owns the returned interface, so callers must not delete it. It is null for an
    // object that has none.
    static QAccessibleInterface* accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
};

TEST_F(AccessibilityTest, ObscuredFieldReportsOnlyItsMaskAndShownFieldItsText) {
    QQuickItem* root = load(R"(
        AppFormField { width: 300; hintText: "Password"; maximumLines: 1; obscureText: true })");
    ASSERT_TRUE(root);
    QQuickItem* input = item("appFormFieldInput");
    typeInto(input, "s3cret");
    ASSERT_EQ(root->property("text").toString(), "s3cret");

    QAccessibleInterface* field = accessible(input);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_TRUE(field->state().passwordEdit);
    EXPECT_TRUE(field->state().focused);
    EXPECT_EQ(field->text(QAccessible::Value), "******");
    ASSERT_TRUE(field->textInterface());
    EXPECT_EQ(field->textInterface()->characterCount(), 6);
    EXPECT_EQ(field->textInterface()->text(0, 6), "******");
    int start = 0;
    int end = 0;
    // Word lookup is a separate call from text(), so it is checked on its own for characters of
    // the password.
    EXPECT_FALSE(field->textInterface()
                     ->textAtOffset(2, QAccessible::WordBoundary, &start, &end)
                     .contains("s3"));

    // Shown on screen, the text is what the field reports.
    root->setProperty("obscureText", false);
    EXPECT_FALSE(field->state().passwordEdit);
    EXPECT_EQ(field->text(QAccessible::Value), "s3cret");
    // Obscured again, the same interface masks again.
    root->setProperty("obscureText", true);
    EXPECT_EQ(field->text(QAccessible::Value), "******");
}

}  // namespace
