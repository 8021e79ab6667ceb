/*
 * Checks what assistive technology would see of the QML controls. Each test loads a piece of QML
 * through the view fixture, asks Qt for the accessible interface of an item and compares its role,
 * name, state, text and place in the tree. Most properties are then changed on the live item to
 * see that the interface already held follows them. Two label and field tests share one table of
 * texts and one routine that asks for every offset, and a derived fixture repeats the setup with
 * accessibility switched on for the tests of names and tree contents.
 */
#include <QAccessible>
#include <QTest>

#include "components/accessibility/accessible_tree.h"
#include "components/accessibility/shown_text_exposer.h"
#include "components_controls/view_fixture.h"

namespace {

class AccessibilityTest : public ViewFixture {
protected:
    // Can return null for an object without an accessible interface, so tests assert on the result
    // before using it. Qt owns the interface; it must not be deleted here.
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
    // Confirms first that the field really holds the typed text; otherwise the masked values below
    // would prove little.
    ASSERT_EQ(root->property("text").toString(), "s3cret");

    QAccessibleInterface* field = accessible(input);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_TRUE(field->state().passwordEdit);
    EXPECT_TRUE(field->state().focused);
    EXPECT_EQ(field->text(QAccessible::Name), "Password");
    // One asterisk for each typed character: the six of "s3cret" give six, and the character count
    // agrees.
    EXPECT_EQ(field->text(QAccessible::Value), "******");
    ASSERT_TRUE(field->textInterface());
    EXPECT_EQ(field->textInterface()->characterCount(), 6);
    EXPECT_EQ(field->textInterface()->text(0, 6), "******");
    int start = 0;
    int end = 0;
    // The word query is a separate route to the text, so it is checked as well; it must not give
    // away part of the password.
    EXPECT_FALSE(field->textInterface()
                     ->textAtOffset(2, QAccessible::WordBoundary, &start, &end)
                     .contains("s3"));

    // Shown on screen, the text is what the field reports.
    root->setProperty("obscureText", false);
    // The interface isn't fetched again after the property changes, so it has to read the field's
    // current state on each question.
    EXPECT_FALSE(field->state().passwordEdit);
    EXPECT_EQ(field->text(QAccessible::Value), "s3cret");
    // Obscured again, the same interface masks again.
    root->setProperty("obscureText", true);
    EXPECT_EQ(field->text(QAccessible::Value), "******");
}

TEST_F(AccessibilityTest, FieldIsNamedByItsLabelAndSitsUnderItsAccessibleAncestor) {
    QQuickItem* root = load(R"(
        Item {
            width: 300; height: 200
            Accessible.role: Accessible.Grouping
            Accessible.name: "Sign in"
            AppFormField { width: 300; labelText: "Email"; hintText: "name@shop.com" }
        })");
    ASSERT_TRUE(root);
    // The field has both a label and a hint, and the label must win. The hint serves as the name
    // when there is no label, as in the password field above.
    QAccessibleInterface* field = accessible(item("appFormFieldInput"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(QAccessible::Name), "Email");
    // Items between the input and the root that have no accessible role are skipped, so the parent
    // is the root itself. Both directions must agree: the parent also has to list the field as a
    // child.
    ASSERT_TRUE(field->parent());
    EXPECT_EQ(field->parent()->object(), root);
    EXPECT_GE(field->parent()->indexOfChild(field), 0);
}

// Each kit control is reached by Tab with its ring shown, and Space, Return and the
// accessible press act on it as a tap does.
TEST_F(AccessibilityTest, KitControlsAreReachedByTabAndActOnKeysAndPress) {
    // The state lives in the Column and the controls only report to it, so the test can read the
    // result of each action from root. The busy button would add 100, which makes a stray
    // activation plain: 103 instead of 3.
    QQuickItem* root = load(R"(
        Column {
            property int taps: 0
            property bool on: false
            property int segment: 0
            AppButton { objectName: "button"; width: 100; height: 40; text: "Save"; onTapped: parent.taps++ }
            AppButton { width: 100; height: 40; text: "Busy"; busy: true; onTapped: parent.taps += 100 }
            AppSwitchButton { objectName: "switch"; value: parent.on; onChanged: (v) => parent.on = v }
            AppSegmentedControl {
                objectName: "segments"; width: 300
                selectedIndex: parent.segment
                onTapped: (index) => parent.segment = index
            }
        })");
    ASSERT_TRUE(root);
    QQuickItem* button = item("button");
    // Focus starts on the root, so the first Tab lands on the first control. Each later Tab
    // continues from there in the order of declaration, and an added or removed control shifts the
    // steps below.
    root->forceActiveFocus();
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(button->hasActiveFocus());
    QAccessibleInterface* save = accessible(button);
    EXPECT_EQ(save->role(), QAccessible::Button);
    EXPECT_EQ(save->text(QAccessible::Name), "Save");
    EXPECT_TRUE(save->state().focused);
    QTest::keyClick(&window(), Qt::Key_Return);
    QTest::keyClick(&window(), Qt::Key_Space);
    // Third of three ways to activate the button: Return, Space and the accessible press each add
    // one tap, which gives 3.
    save->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(root->property("taps").toInt(), 3);

    // A busy button is reached but does nothing.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(root->property("taps").toInt(), 3);

    QTest::keyClick(&window(), Qt::Key_Tab);
    QAccessibleInterface* toggle = accessible(item("switch"));
    EXPECT_TRUE(toggle->state().focused);
    EXPECT_EQ(toggle->role(), QAccessible::CheckBox);
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_TRUE(root->property("on").toBool());
    EXPECT_TRUE(toggle->state().checked);
    // Space turned the switch on, so the toggle action has to turn it off again.
    toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(root->property("on").toBool());

    // The segments are a tab list; the selected one says so.
    QTest::keyClick(&window(), Qt::Key_Tab);
    // The first of these two Tabs reaches the first segment, the second reaches "To" at index 1.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QAccessibleInterface* to = accessible(window().activeFocusItem());
    EXPECT_EQ(to->role(), QAccessible::PageTab);
    EXPECT_EQ(to->text(QAccessible::Name), "To");
    EXPECT_EQ(to->parent()->role(), QAccessible::PageTabList);
    EXPECT_FALSE(to->state().selected);
    // Focus alone doesn't select a segment. Return sets the index from 0 to 1, and the interface
    // already held must then report itself as selected.
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(root->property("segment").toInt(), 1);
    EXPECT_TRUE(to->state().selected);
}

// A text interface answers every offset and boundary at once, from before the start to
// past the end, and its pieces put together give the whole shown text (a reader that asks
// for the word at the end must neither hang nor lose the last character).
void expectAnswersEveryOffset(QAccessibleTextInterface* text, const QString& shown) {
    // The boundary kinds that text readers may ask for; the checks below run in full for each one.
    const QAccessible::TextBoundaryType boundaries[] = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
    };
    const int length = static_cast<int>(shown.size());
    // A failed ASSERT leaves only this function, and the calling test goes on with its next row.
    // The text must not be empty, since the checks at the end need a last character.
    ASSERT_EQ(text->characterCount(), length);
    for (const QAccessible::TextBoundaryType boundary : boundaries) {
        SCOPED_TRACE(static_cast<int>(boundary));
        QString joined;
        // Goes one step past both ends: for "x", with length 1, the offsets are -1, 0, 1 and 2.
        for (int offset = -1; offset <= length + 1; ++offset) {
            int start = 0;
            int end = 0;
            const QString at = text->textAtOffset(offset, boundary, &start, &end);
            // The text returned before and after an offset isn't compared; the calls have to
            // return, with a range that isn't reversed.
            text->textBeforeOffset(offset, boundary, &start, &end);
            EXPECT_LE(start, end);
            text->textAfterOffset(offset, boundary, &start, &end);
            EXPECT_LE(start, end);
            if (offset < 0 || offset > length) {
                // The two calls in between have overwritten start and end, so the question is put
                // again before the range is checked. Outside the text, start must be -1 and the
                // piece empty.
                text->textAtOffset(offset, boundary, &start, &end);
                EXPECT_EQ(start, -1);
                EXPECT_TRUE(at.isEmpty());
            }
        }
        // Walking piece by piece from the start reads the whole text.
        int offset = 0;
        // Each piece has to begin where the previous one ended and has to move forward. The second
        // condition is an ASSERT because an end that doesn't advance would keep this loop running
        // for ever.
        while (offset < length) {
            int start = 0;
            int end = 0;
            joined += text->textAtOffset(offset, boundary, &start, &end);
            ASSERT_EQ(start, offset);
            ASSERT_GT(end, offset);
            offset = end;
        }
        // Equality rules out gaps and overlaps: in "Two words. And more" the spaces and the full
        // stop have to belong to some piece too.
        EXPECT_EQ(joined, shown);
        int start = 0;
        int end = 0;
        // The offset just behind the last character is a valid question. No character stands
        // there, so the character piece is empty, while the other boundaries must give the final
        // piece, ending at the length.
        const QString last = text->textAtOffset(length, boundary, &start, &end);
        if (boundary == QAccessible::CharBoundary) {
            EXPECT_TRUE(last.isEmpty());
        } else {
            EXPECT_EQ(end, length);
            EXPECT_TRUE(shown.endsWith(last) && !last.isEmpty());
        }
    }
    // Its formatting is one run over the whole text.
    int start = 0;
    int end = 0;
    text->attributes(length - 1, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, length);
}

// The text put in, whether the field hides it, and what an interface should then report.
struct TextCase {
    const char* text;
    bool obscured;
    const char* shown;
};
// The ten characters of "demo-owner" become ten asterisks. The single "x" is the shortest text,
// where the first and last character coincide. None is empty, as the shared routine requires.
constexpr TextCase kTextCases[] = {
    {"owner@plumeo.test", false, "owner@plumeo.test"},
    {"demo-owner", true, "**********"},
    {"Two words. And more", false, "Two words. And more"},
    {"x", false, "x"},
};

TEST_F(AccessibilityTest, FieldTextInterfaceAnswersEveryOffsetAndBoundary) {
    QQuickItem* root = load(R"(AppFormField { width: 300; hintText: "Field"; maximumLines: 1 })");
    ASSERT_TRUE(root);
    QQuickItem* input = item("appFormFieldInput");
    // One field serves all rows, so each row sets obscureText both ways; without that, the rows
    // after the masked one would stay masked.
    for (const TextCase& row : kTextCases) {
        SCOPED_TRACE(row.text);
        root->setProperty("obscureText", row.obscured);
        root->setProperty("text", QString::fromUtf8(row.text));
        QAccessibleTextInterface* text = accessible(input)->textInterface();
        ASSERT_TRUE(text);
        expectAnswersEveryOffset(text, QString::fromUtf8(row.shown));
    }
}

// A label in the tree (a static text, a heading, a QML type of its own) answers the same
// way, reading its accessible name, else its text.
TEST_F(AccessibilityTest, LabelTextInterfaceAnswersEveryOffsetAndBoundary) {
    // The first label and the heading are given their text by each row. The second keeps the text
    // "x" and gets its accessible name set instead.
    QQuickItem* root = load(R"(
        Column {
            Text { objectName: "plain"; Accessible.role: Accessible.StaticText }
            Text { objectName: "named"; text: "x"; Accessible.name: "" }
            Text {
                objectName: "heading"
                property int own: 0
                Accessible.role: Accessible.Heading
            }
        })");
    ASSERT_TRUE(root);
    for (const char* name : {"plain", "named", "heading"}) {
        SCOPED_TRACE(name);
        QQuickItem* label = item(name);
        for (const TextCase& row : kTextCases) {
            // A label has no mask, so the hidden row doesn't apply to it.
            if (row.obscured) {
                continue;
            }
            SCOPED_TRACE(row.text);
            // Writes the name through the attached Accessible object while the visible text stays
            // "x". Except in the row whose text is also "x", an interface that read the text first
            // would fail here.
            if (qstrcmp(name, "named") == 0) {
                QObject* attached = accessible_tree::attachedOf(label);
                ASSERT_TRUE(attached);
                attached->setProperty("name", QString::fromUtf8(row.text));
            } else {
                label->setProperty("text", QString::fromUtf8(row.text));
            }
            QAccessibleInterface* iface = accessible(label);
            ASSERT_TRUE(iface);
            EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(row.shown));
            QAccessibleTextInterface* text = iface->textInterface();
            ASSERT_TRUE(text);
            expectAnswersEveryOffset(text, QString::fromUtf8(row.shown));
        }
    }
}

// As when a screen reader runs: assistive technology is on.
class AssistedAccessibilityTest : public AccessibilityTest {
protected:
    void SetUp() override {
        // Switched on before the base class sets up the view, so that the view and its items are
        // created with accessibility active.
        QAccessible::setActive(true);
        AccessibilityTest::SetUp();
    }
    void TearDown() override {
        AccessibilityTest::TearDown();
        // The flag is global to the process, so it is cleared again after the view is gone;
        // otherwise later tests would run with it on.
        QAccessible::setActive(false);
    }
    // Lists the names in child order, which lets one comparison check both the members and their
    // sequence.
    static QStringList childNames(QAccessibleInterface* parent) {
        QStringList names;
        for (int i = 0; i < parent->childCount(); ++i) {
            names.append(parent->child(i)->text(QAccessible::Name));
        }
        return names;
    }
};

TEST_F(AssistedAccessibilityTest, ObscuredFieldKeepsItsNameWhenQtQuickDropsIt) {
    QQuickItem* root = load(R"(
        AppFormField { width: 300; hintText: "Password"; maximumLines: 1; obscureText: true })");
    ASSERT_TRUE(root);
    QQuickItem* input = item("appFormFieldInput");
    typeInto(input, "s3cret");
    // The interface is taken before the flag below is set, so the same object has to keep
    // answering with the hint as its name and the mask as its value.
    QAccessibleInterface* field = accessible(input);
    // What Qt Quick does to an obscured field once assistive technology is on (the
    // offscreen platform never turns it on): its own accessible name then reads empty.
    accessible_tree::attachedOf(input)->setProperty("passwordEdit", true);
    EXPECT_TRUE(field->state().passwordEdit);
    EXPECT_EQ(field->text(QAccessible::Name), "Password");
    EXPECT_EQ(field->text(QAccessible::Value), "******");
}

// A stack of pages lists only the page on show; the others' controls are out of the tree
// until their page is shown.
TEST_F(AssistedAccessibilityTest, PageStackListsOnlyTheShownPage) {
    QQuickItem* root = load(R"(
        import QtQuick.Layouts
        StackLayout {
            objectName: "pages"
            width: 300; height: 200
            Accessible.role: Accessible.Pane
            Accessible.name: "Pages"
            Item {
                AppButton { objectName: "calendarButton"; width: 100; height: 40; text: "Today" }
            }
            Column {
                AppButton { width: 100; height: 40; text: "Logout" }
                AppButton { width: 100; height: 40; text: "Services" }
            }
        })");
    ASSERT_TRUE(root);
    QAccessibleInterface* pages = accessible(root);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->text(QAccessible::Name), "Pages");
    // The layout starts on its first page, so only the button inside the Item is listed. The Item
    // has no role, and the button therefore hangs directly under the pane.
    EXPECT_EQ(childNames(pages), QStringList{"Today"});
    QAccessibleInterface* today = accessible(item("calendarButton"));
    EXPECT_EQ(today->parent(), pages);
    EXPECT_EQ(pages->indexOfChild(today), 0);

    // The button of the first page still exists and its interface stays valid, but the pane must
    // now give it a negative index. Otherwise a reader could walk to a control that isn't on show.
    root->setProperty("currentIndex", 1);
    EXPECT_EQ(childNames(pages), (QStringList{"Logout", "Services"}));
    EXPECT_LT(pages->indexOfChild(today), 0);
    // A point that no child covers gives null, not some nearby control.
    EXPECT_EQ(pages->childAt(-1, -1), nullptr);
}

// Shown texts enter the tree named by what they show, and follow it; texts a control or a
// line speaks for, hidden ones and those the QML keeps out stay out.
TEST_F(AssistedAccessibilityTest, ShownTextsAreInTheTreeUnlessAControlSpeaksForThem) {
    QQuickItem* root = load(R"(
        Column {
            Accessible.role: Accessible.Grouping
            Text { objectName: "title"; text: "Booking details" }
            Text { text: "Mia" }
            Text { objectName: "styled"; textFormat: Text.StyledText; text: "<b>$45.00</b> paid" }
            TextEdit { objectName: "phone"; readOnly: true; text: "(555) ***-**01" }
            Row {
                Accessible.role: Accessible.StaticText
                Accessible.name: "with Mia"
                Text { objectName: "lead"; text: "with" }
                Text { text: "Mia" }
            }
            Text { objectName: "empty"; text: "" }
            Text { objectName: "hidden"; visible: false; text: "Secret" }
            Text { objectName: "ignored"; text: "Check in mode"; Accessible.ignored: true }
            Item {
                width: 200; height: 40
                Text { objectName: "cardLabel"; text: "Business Setup" }
                TapTarget { name: "Business Setup"; description: "Business hours" }
            }
            AppButton { width: 100; height: 40; text: "Save" }
        })");
    ASSERT_TRUE(root);
    // Has to run after loading, since it works on the items already under the window. Two of the
    // texts read "Mia": the one on its own is listed, while the one in the Row is covered by the
    // name "with Mia". Styled text appears without its markup, so "<b>$45.00</b> paid" is named
    // "$45.00 paid".
    ShownTextExposer::exposeUnder(window().contentItem());
    QAccessibleInterface* group = accessible(root);
    // A line speaks only for the texts inside it, not for one beside it.
    EXPECT_EQ(childNames(group),
              (QStringList{"Booking details", "Mia", "$45.00 paid", "(555) ***-**01", "with Mia",
                           "Business Setup", "Save"}));
    QAccessibleInterface* title = accessible(item("title"));
    // The QML gives this text no role of its own; the role comes from the exposing step.
    EXPECT_EQ(title->role(), QAccessible::StaticText);
    EXPECT_EQ(title->parent(), group);
    // The text changes after that step and nothing is run again, so the name has to follow by
    // itself.
    item("title")->setProperty("text", "Sophia Johnson");
    EXPECT_EQ(title->text(QAccessible::Name), "Sophia Johnson");
    item("phone")->setProperty("text", "(555) 010-0001");
    EXPECT_EQ(accessible(item("phone"))->text(QAccessible::Name), "(555) 010-0001");
    for (const char* name : {"lead", "empty", "hidden", "ignored", "cardLabel"}) {
        // A text that is kept out may have no interface at all, or have one that the group doesn't
        // list. Both outcomes count as being out of the tree.
        QAccessibleInterface* text = accessible(item(name));
        EXPECT_TRUE(text == nullptr || group->indexOfChild(text) < 0) << name;
    }
    // The "Business Setup" child is the tap area, not its label.
    EXPECT_EQ(group->child(5)->role(), QAccessible::Button);
}

}  // namespace
