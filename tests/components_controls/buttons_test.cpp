/*
 * Loads small QML snippets with one or more controls, drives them with simulated taps, keys and
 * focus changes, and compares the properties they end up with. Controls are reached by objectName
 * through the fixture's item() and prop(), so those names are part of what the tests rely on. What
 * a control reports is collected in a counter or list on the loaded root, which plays the owner;
 * the tests then check whether the control kept the new state, fell back to the owner's value, or
 * sent nothing. Where a change is animated or deferred, a test waits before it reads the result.
 */
#include <QColor>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include "components/theme/theme.h"
#include "components_controls/view_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

using ButtonTest = ViewFixture;

// A missing box gives an invalid QColor, which differs from every valid colour, so the comparison
// fails with its message instead of dereferencing null.
QColor fill(QQuickItem* box) {
    return box ? box->property("color").value<QColor>() : QColor();
}

// The two flags act separately: disabled alone picks the fill, busy alone swaps the label for the
// busy view, and either one stops the tap from being reported. The last row shows both at once:
// disabled fill, busy view, no tap.
TEST_F(ButtonTest, BusyAndDisabledRules) {
    struct Case {
        const char* options;
        QColor fill;
        bool busyView;
        bool reportsTap;
    };
    const QColor enabled = theme::colour("accentStrong");
    const QColor disabled = theme::colour("accentDisabled");
    const Case cases[] = {
        {"", enabled, false, true},
        {"busy: true", enabled, true, false},
        {"disabled: true", disabled, false, false},
        {"disabled: true; busy: true", disabled, true, false},
    };
    for (const Case& c : cases) {
        // The line break after the options ends the last one, which carries no semicolon of its
        // own. With empty options the snippet is still valid QML.
        QQuickItem* root = load(QByteArray("AppButton { width: 200; height: 50; text: \"Save\"; ") +
                                c.options + "\n property int taps: 0\n onTapped: taps++ }");
        ASSERT_TRUE(root) << c.options;
        EXPECT_EQ(fill(item("appButtonBox")), c.fill) << c.options;
        EXPECT_EQ(item("appButtonBusy") != nullptr, c.busyView) << c.options;
        // Label and busy view exclude each other, so one of the two lookups must give null in each
        // row.
        EXPECT_EQ(item("appButtonLabel") != nullptr, !c.busyView) << c.options;
        clickItem(item("appButtonBox"));
        // The scene is loaded anew for each row, so the counter starts at 0 and its absolute value
        // can be compared.
        EXPECT_EQ(root->property("taps").toInt(), c.reportsTap ? 1 : 0) << c.options;
    }
}

TEST_F(ButtonTest, ATapTargetOnASmallDrawingTakesAFingersTap) {
    // A 20 px glyph: its target reaches 20 px from the glyph's centre on every side.
    QQuickItem* root = load(R"(
        Item {
            width: 200; height: 200
            property int taps: 0
            Rectangle {
                objectName: "glyph"
                x: 90; y: 90; width: 20; height: 20
                TapTarget { name: "Close"; onTapped: taps++ }
            }
        })");
    ASSERT_TRUE(root);
    // The point (10, 10) is the middle of the 20 px glyph. An offset of 19 therefore lands 9 px
    // outside the drawing, yet within the target.
    const QPointF centre = item("glyph")->mapToScene(QPointF(10, 10));
    // The row {19, 19} is about 26.9 px from the centre and is taken, while {25, 0} is nearer and
    // is not: the target is a square, not a circle.
    const struct {
        QPointF offset;
        bool taken;
    } cases[] = {
        {{19, 0}, true},  {{-19, 0}, true}, {{0, 19}, true},   {{0, -19}, true},
        {{19, 19}, true}, {{25, 0}, false}, {{0, -25}, false},
    };
    for (const auto& c : cases) {
        // One scene serves all the rows and its counter keeps growing, so each row compares the
        // difference its own tap makes.
        const int before = root->property("taps").toInt();
        clickAt(centre + c.offset);
        EXPECT_EQ(root->property("taps").toInt() - before, c.taken ? 1 : 0)
            << c.offset.x() << "," << c.offset.y();
        // Two taps within the double-click interval could be taken as a double click, so each row
        // waits a little longer than that before the next one.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    }
}

TEST_F(ButtonTest, CentredContentSitsInTheMiddleOfTheBox) {
    QQuickItem* root =
        load(R"(AppButton { width: 300; height: 50; centered: true; text: "Choose" })");
    ASSERT_TRUE(root);
    QQuickItem* content = item("appButtonContent");
    ASSERT_TRUE(content);
    // Half of 300 is 150 and half of 50 is 25, with 1 px allowed for rounding. x and y are
    // relative to the content's parent, so the numbers assume that parent starts at the button's
    // own origin.
    EXPECT_NEAR(content->x() + content->width() / 2, 150, 1);
    EXPECT_NEAR(content->y() + content->height() / 2, 25, 1);
}

// The owner of a checkbox: holds a value and optionally takes what the box reports.
const QByteArray kCheckboxOwner = R"(
    Item {
        property bool ownerValue: false
        property bool takesReports: false
        property var reports: []
        AppCheckbox {
            objectName: "box"
            value: parent.ownerValue
            onChanged: (v) => {
                parent.reports = parent.reports.concat([v])
                if (parent.takesReports) parent.ownerValue = v
            }
        }
        SelectWidget {
            objectName: "select"
            x: 100
            size: 24
            value: parent.ownerValue
            onChanged: (v) => {
                parent.reports = parent.reports.concat([v])
                if (parent.takesReports) parent.ownerValue = v
            }
        }
    })";

// takesReports stays false here, so ownerValue remains false throughout. The box still flips with
// each tap, which is why the second tap reports false rather than true again.
TEST_F(ButtonTest, CheckboxKeepsItsOwnStateAndReportsEachTap) {
    QQuickItem* root = load(kCheckboxOwner);
    ASSERT_TRUE(root);
    QQuickItem* box = item("box");
    clickItem(box);
    clickItem(box);
    EXPECT_FALSE(box->property("isChecked").toBool());
    EXPECT_EQ(root->property("reports").toList(), (QVariantList{true, false}));

    // The owner sending its unchanged value again does not undo a tap.
    clickItem(box);
    // The third tap left the box checked. Assigning a QML property the value it already holds
    // emits no change signal, so the binding on value does not run and cannot reset the box.
    root->setProperty("ownerValue", false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->property("isChecked").toBool());
    EXPECT_FALSE(box->property("bouncing").toBool());
}

TEST_F(ButtonTest, CheckboxTakesAChangedOwnerValueWithABounce) {
    QQuickItem* root = load(kCheckboxOwner);
    ASSERT_TRUE(root);
    QQuickItem* box = item("box");
    EXPECT_FALSE(box->property("bouncing").toBool());
    // The binding runs within setProperty, so the checked state and the start of the bounce can be
    // read at once; the scale is animated and has to be waited for.
    root->setProperty("ownerValue", true);
    EXPECT_TRUE(box->property("isChecked").toBool());
    EXPECT_TRUE(box->property("bouncing").toBool());
    // The dip below 0.95 has to be looked for before the end of the bounce. Waiting for the end
    // first would miss it, as the scale is back at 1.0 by then.
    EXPECT_TRUE(
        waitUntil([&] { return static_cast<bool>(box->property("bounceScale").toReal() < 0.95); }));
    EXPECT_TRUE(waitUntil([&] { return static_cast<bool>(!box->property("bouncing").toBool()); }));
    EXPECT_DOUBLE_EQ(box->property("bounceScale").toReal(), 1.0);
}

// Unlike the checkbox, this widget follows its owner: a tap is reported, but the mark lasts only
// if ownerValue changes to match.
TEST_F(ButtonTest, SelectWidgetFallsBackToTheOwnersValue) {
    QQuickItem* root = load(kCheckboxOwner);
    ASSERT_TRUE(root);
    QQuickItem* select = item("select");
    // An owner that does not take the report: the mark goes back.
    clickItem(select);
    EXPECT_EQ(root->property("reports").toList(), (QVariantList{true}));
    EXPECT_TRUE(
        waitUntil([&] { return static_cast<bool>(!select->property("selected").toBool()); }));
    // An owner that takes it: the mark stays.
    root->setProperty("takesReports", true);
    clickItem(select);
    // The pause leaves time for a fallback to happen. Without it the check could pass on a mark
    // that is about to go back.
    QTest::qWait(20);
    EXPECT_TRUE(select->property("selected").toBool());
    // border is a grouped property that holds an object, so its colour is read in a second step
    // through the QObject pointer.
    EXPECT_EQ(
        prop("selectWidgetRing", "border").value<QObject*>()->property("color").value<QColor>(),
        theme::colour("accentStrong"));
}

// The widget is itself the root here. An Item with enabled set to false gets no mouse events, so
// the tap must change neither the counter nor the mark.
TEST_F(ButtonTest, DisabledSelectWidgetNeverReports) {
    QQuickItem* root = load(R"(
        SelectWidget {
            enabled: false
            size: 24
            property int reports: 0
            onChanged: reports++
        })");
    ASSERT_TRUE(root);
    clickItem(root);
    EXPECT_EQ(root->property("reports").toInt(), 0);
    EXPECT_FALSE(root->property("selected").toBool());
}

TEST_F(ButtonTest, OwnerDrivenControlsReportAndKeepNothing) {
    QQuickItem* root = load(R"(
        Column {
            property var reports: []
            CustomCheckbox {
                objectName: "custom"
                value: true
                onChanged: (v) => parent.reports = parent.reports.concat(["custom", v])
            }
            AppSwitchButton {
                objectName: "switch"
                value: false
                onChanged: (v) => parent.reports = parent.reports.concat(["switch", v])
            }
            AppSegmentedControl {
                objectName: "segments"
                width: 300
                selectedIndex: 0
                onTapped: (i) => parent.reports = parent.reports.concat(["segment", i])
            }
        })");
    ASSERT_TRUE(root);
    clickItem(item("custom"));
    clickItem(item("switch"));
    clickItem(item("segment1"));
    // concat() appends the elements of its array argument one by one, so three reports make a flat
    // list of six. Each control reports the value it asks for: the opposite of true, the opposite
    // of false, and the index of the tapped segment.
    EXPECT_EQ(root->property("reports").toList(),
              (QVariantList{"custom", false, "switch", true, "segment", 1}));
    // No handler writes a value back, so all three controls must still show what they were given.
    // Segment 0 keeps the grey of the selected segment and segment 1 stays white.
    EXPECT_TRUE(prop("custom", "value").toBool());
    EXPECT_FALSE(prop("switch", "value").toBool());
    EXPECT_EQ(prop("segments", "selectedIndex").toInt(), 0);
    EXPECT_EQ(prop("segment0", "color").value<QColor>(), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(prop("segment1", "color").value<QColor>(), QColor(Qt::white));
    EXPECT_NEAR(prop("switch", "width").toReal(), 51 * 0.8, 0.01);
}

TEST_F(ButtonTest, DropdownShowsMinutesAsHoursAndTheHintWithoutSelection) {
    QQuickItem* root = load(R"(
        AppDropdownButton {
            width: 300
            hintText: "Select duration"
            items: [30, 60, 90]
            isMinutes: true
            property var chosen: null
            onChanged: (item) => chosen = item
        })");
    ASSERT_TRUE(root);
    EXPECT_EQ(prop("appDropdownText", "text").toString(), "Select duration");
    EXPECT_EQ(prop("appDropdownText", "font").value<QFont>().pixelSize(), 12);
    root->setProperty("selectedValue", 90);
    // 90 splits into 60 + 30, giving both parts. For 60 the minutes part is empty but the space
    // after "hr" remains, and the comparisons below include it.
    EXPECT_EQ(prop("appDropdownText", "text").toString(), "1 hr 30 mins");
    root->setProperty("selectedValue", 60);
    EXPECT_EQ(prop("appDropdownText", "text").toString(), "1 hr ");

    // Choosing an entry reports it; the owner keeps the selected value.
    clickItem(item("appDropdownCombo"));
    // The search starts at the window's content item, so it also reaches entries shown outside the
    // button's own subtree.
    EXPECT_TRUE(waitUntil(
        [&] { return static_cast<bool>(findItem(window().contentItem(), "appDropdownEntry2")); }));
    QQuickItem* entry = findItem(window().contentItem(), "appDropdownEntry2");
    ASSERT_TRUE(entry);
    // The entry must be visible and at its full height of 40 before the tap, or the tap could be
    // aimed at a place it has not yet settled in.
    EXPECT_TRUE(
        waitUntil([&] { return static_cast<bool>(entry->isVisible() && entry->height() == 40); }));
    clickItem(entry);
    // Entry names count from 0, so entry 2 is the 90 in the list. chosen starts as null, which
    // converts to 0, so this cannot pass before the report arrives.
    EXPECT_TRUE(waitUntil([&] { return root->property("chosen").toInt() == 90; }));
    EXPECT_EQ(prop("appDropdownText", "text").toString(), "1 hr ");
}

// The items are objects with no text of their own; the label function is applied to the selected
// object, items[1], and gives "Bea".
TEST_F(ButtonTest, DropdownLabelFunctionNamesTheEntries) {
    QQuickItem* root = load(R"(
        AppDropdownButton {
            width: 300
            items: [{ name: "Ann" }, { name: "Bea" }]
            selectedValue: items[1]
            labelFunction: (item) => item.name
        })");
    ASSERT_TRUE(root);
    EXPECT_EQ(prop("appDropdownText", "text").toString(), "Bea");
}

}  // namespace

namespace {

// Recognises the ring by its keyboardFocused property, since property() returns an invalid variant
// for a name an object lacks. It looks at direct children only and gives null if none has it.
QQuickItem* ringOf(QQuickItem* control) {
    const QList<QQuickItem*> children = control->childItems();
    for (QQuickItem* child : children) {
        if (child->property("keyboardFocused").isValid()) {
            return child;
        }
    }
    return nullptr;
}

// The focus ring shows only while the focus came from the keyboard (not from a page moving
// the focus into itself as it opens, nor a tap), and at the window's corner it is drawn
// inside the window rather than cut by it.
TEST_F(ButtonTest, FocusRingShowsForTheKeyboardOnlyAndStaysInsideTheWindow) {
    QQuickItem* root = load(R"(
        Item {
            width: 300; height: 200
            AppButton { objectName: "corner"; width: 100; height: 40; text: "Corner" }
            AppButton { objectName: "middle"; x: 100; y: 100; width: 100; height: 40; text: "Middle" }
        })");
    ASSERT_TRUE(root);
    QQuickItem* middle = item("middle");
    QQuickItem* ring = ringOf(middle);
    ASSERT_NE(ring, nullptr);
    const struct {
        Qt::FocusReason reason;
        bool shows;
    } cases[] = {
        {Qt::OtherFocusReason, false},  {Qt::MouseFocusReason, false},   {Qt::TabFocusReason, true},
        {Qt::BacktabFocusReason, true}, {Qt::ShortcutFocusReason, true},
    };
    for (const auto& c : cases) {
        // Focus goes back to the root first, so each row is a real change of focus on the button.
        // Forcing focus on an item that already has it would not deliver the new reason.
        root->forceActiveFocus(Qt::OtherFocusReason);
        EXPECT_FALSE(ring->isVisible());
        middle->forceActiveFocus(c.reason);
        EXPECT_EQ(ring->isVisible(), c.shows) << c.reason;
    }
    // Around a control with room about it, 3 outside every edge.
    EXPECT_EQ(ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height())),
              QRectF(97, 97, 106, 46));

    QQuickItem* corner = item("corner");
    middle->forceActiveFocus(Qt::OtherFocusReason);
    // Tab order follows the order of declaration, so Shift+Tab from the middle button reaches the
    // corner one, this time through a real key press.
    QTest::keyClick(&window(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(window().activeFocusItem(), corner);
    QQuickItem* cornerRing = ringOf(corner);
    ASSERT_TRUE(cornerRing->isVisible());
    const QRectF drawn =
        cornerRing->mapRectToScene(QRectF(0, 0, cornerRing->width(), cornerRing->height()));
    // With 3 outside every edge the ring would start at (-3, -3). Its left and top edges are held
    // at 0, while the right and bottom ones stay at 100 + 3 and 40 + 3.
    EXPECT_EQ(drawn, QRectF(0, 0, 103, 43));
}

}  // namespace
