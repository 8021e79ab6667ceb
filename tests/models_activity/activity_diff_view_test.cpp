/*
 * Checks how a list of ActivityDiff values becomes coloured lines of text, first as plain data
 * from activityDiffRows and then as QML items laid out in a window. The data test compares texts,
 * colours and icons by row index, so the order of its input list matters. The view tests send a
 * list through load() into properties of the root item, then find the drawn items by object name
 * and measure them. A last test loads an avatar item and checks its circle, tint and initials.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "components/activity_diff/activity_diff_rows.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"

namespace {

// Fills the product fields directly and leaves label and value unset, which selects the "Added
// name - time with staff" wording. Inside the fixture tests below, item() with one argument is the
// fixture's own lookup, which hides this function.
ActivityDiff item(ActivityDiffType type, std::optional<QString> name, std::optional<qint64> time,
                  std::optional<QString> staff) {
    ActivityDiff d;
    d.type = type;
    d.productName = std::move(name);
    d.productTime = time;
    d.providerName = std::move(staff);
    return d;
}

// Gives one string per row, not per diff: a changed diff with three fields adds three strings, in
// field order.
QStringList texts(const QList<ActivityDiff>& diffs) {
    QStringList out;
    for (const ActivityDiffRow& row : activityDiffRows(diffs)) {
        out.append(row.text);
    }
    return out;
}

TEST(ActivityDiffRows, TextsOfEveryLineShape) {
    using T = ActivityDiffType;
    // Nine diffs give ten rows: the diff with three changed fields takes rows 5 to 7, and the
    // changed diff without fields takes none. Inserting an entry shifts the indexes used in the
    // colour and icon checks below.
    const QList<ActivityDiff> diffs{
        item(T::added, QStringLiteral("Gel polish"), 45, QStringLiteral("Anna")),
        item(T::removed, QStringLiteral("Pedi"), std::nullopt, std::nullopt),
        item(T::added, std::nullopt, std::nullopt, std::nullopt),
        ActivityDiff::labelled(T::added, QStringLiteral("Services"),
                               QStringLiteral("Pedicure, Manicure")),
        [] {
            // The value is reset after construction so that it is unset rather than an empty
            // string; the row must still read "Note: ".
            ActivityDiff d = ActivityDiff::labelled(T::removed, QStringLiteral("Note"), QString());
            d.value.reset();
            return d;
        }(),
        ActivityDiff::changedFields(
            {{QStringLiteral("Note"), QStringLiteral("(empty)"), QStringLiteral("call first")},
             {QStringLiteral("Gel: staff"), QStringLiteral("Anna"), QStringLiteral("Bea")},
             {QStringLiteral("Gel: time"), QStringLiteral("09:00 AM"),
              QStringLiteral("10:00 AM")}}),
        [] {
            // A changed diff with no fields has nothing to list, so no row stands for it in the
            // expected texts.
            ActivityDiff d;
            d.type = T::changed;
            return d;
        }(),
        ActivityDiff::infoLine(QStringLiteral("Passcode changed")),
        [] {
            // An info diff without text still makes a row, whose text is empty; it is the last
            // expected string.
            ActivityDiff d;
            d.type = T::info;
            return d;
        }(),
    };
    // A missing time drops the whole " - 45 mins" part, while missing staff keeps " with " and
    // missing names leave a gap, as in "Added  with ". Labelled lines carry no verb, so only
    // colour and icon tell added from removed.
    EXPECT_EQ(texts(diffs), (QStringList{
                                QStringLiteral("Added Gel polish - 45 mins with Anna"),
                                QStringLiteral("Removed Pedi with "),
                                QStringLiteral("Added  with "),
                                QStringLiteral("Services: Pedicure, Manicure"),
                                QStringLiteral("Note: "),
                                QStringLiteral("Changed Note: (empty) → call first"),
                                QStringLiteral("Changed Gel: staff: Anna → Bea"),
                                QStringLiteral("Changed Gel: time: 09:00 AM → 10:00 AM"),
                                QStringLiteral("Passcode changed"),
                                QString(),
                            }));
    const QList<ActivityDiffRow> rows = activityDiffRows(diffs);
    // Rows 0 and 3 share the added colour although one is a product line and the other a labelled
    // line: the colour follows the type, not the shape of the text.
    EXPECT_EQ(rows.at(0).color, QColor(0x15, 0x80, 0x3D));
    EXPECT_EQ(rows.at(3).color, QColor(0x15, 0x80, 0x3D));
    EXPECT_EQ(rows.at(4).color, QColor(0xDC, 0x26, 0x26));
    EXPECT_EQ(rows.at(5).color, QColor(0x1D, 0x4E, 0xD8));
    EXPECT_EQ(rows.at(8).color, QColor(0x6B, 0x72, 0x80));
    EXPECT_EQ(rows.at(0).icon, QStringLiteral("assets/icons/ic_plus_circle.svg"));
    EXPECT_EQ(rows.at(1).icon, QStringLiteral("assets/icons/ic_circle_minus.svg"));
    EXPECT_EQ(rows.at(5).icon, QStringLiteral("assets/icons/ic_arrows_left_right.svg"));
    EXPECT_EQ(rows.at(8).icon, QStringLiteral("assets/icons/ic_info_circle.svg"));
}

// The view in a window, above a marker item, so that its height in a column shows.
class ActivityDiffViewTest : public ::testing::Test, public WindowFixture {
protected:
    // The assertion inside ends only this helper when loading fails, not the test that called it.
    // Sizes arrive as root properties, so each test can choose its own icon size, spacing and
    // width.
    void load(const QList<ActivityDiff>& diffs, qreal iconSize, qreal spacing, qreal width = 300) {
        ASSERT_TRUE(loadItems(R"(
    id: win
    property var diffs
    property real iconSize
    property real spacing
    property real viewWidth
    Column {
        ActivityDiffView {
            objectName: "view"
            width: win.viewWidth
            diffs: win.diffs
            iconSize: win.iconSize
            spacing: win.spacing
        }
        Rectangle { objectName: "below"; width: 10; height: 10 }
    })",
                              QSize(400, 600),
                              {{QStringLiteral("diffs"), QVariant::fromValue(diffs)},
                               {QStringLiteral("iconSize"), iconSize},
                               {QStringLiteral("spacing"), spacing},
                               {QStringLiteral("viewWidth"), width}}));
    }
};

TEST_F(ActivityDiffViewTest, NoLinesTakeNoSpace) {
    // An empty list must collapse the view to height 0, and the marker at y 0 shows that the
    // column reserves no gap for it either.
    load({}, 13, 4);
    QQuickItem* view = item("view");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->height(), 0);
    EXPECT_EQ(item("below")->y(), 0);
    EXPECT_TRUE(items("activityDiffRow").isEmpty());
}

TEST_F(ActivityDiffViewTest, RowsHaveIconsSpacingAndSmallerText) {
    // Two diffs give four rows here: three from the changed fields and one info line.
    load({ActivityDiff::changedFields(
              {{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2")},
               {QStringLiteral("B"), QStringLiteral("3"), QStringLiteral("4")},
               {QStringLiteral("C"), QStringLiteral("5"), QStringLiteral("6")}}),
          ActivityDiff::infoLine(QStringLiteral("Passcode changed"))},
         13, 4);
    const QList<QQuickItem*> rows = items("activityDiffRow");
    ASSERT_EQ(rows.size(), 4);
    const QList<QQuickItem*> labels = items("activityDiffText");
    const QList<QQuickItem*> icons = items("activityDiffIcon");
    ASSERT_EQ(labels.size(), 4);
    ASSERT_EQ(icons.size(), 4);
    // Holds the lower edge of the previous row. Rows must touch, since the spacing lies inside
    // each row, above the icon and text, and not between rows.
    qreal bottom = 0;
    for (int i = 0; i < 4; ++i) {
        QQuickItem* row = rows.at(i);
        EXPECT_NEAR(row->y(), bottom, 0.5) << i;
        bottom = row->y() + row->height();
        EXPECT_EQ(icons.at(i)->y(), 4);
        EXPECT_EQ(icons.at(i)->width(), 13);
        EXPECT_EQ(icons.at(i)->height(), 13);
        // The text starts after the icon and one spacing: 13 + 4 = 17. Its font is one pixel
        // smaller than the icon, 12 for 13 here and 11 for 12 in the wrapping test.
        EXPECT_EQ(labels.at(i)->x(), 13 + 4);
        EXPECT_EQ(labels.at(i)->y(), 4);
        EXPECT_EQ(labels.at(i)->property("font").value<QFont>().pixelSize(), 12);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(
            labels.at(i)->property("text").toString().startsWith(QStringLiteral("Changed ")))
            << i;
        EXPECT_EQ(labels.at(i)->property("color").value<QColor>(), QColor(0x1D, 0x4E, 0xD8));
    }
    EXPECT_EQ(labels.at(3)->property("color").value<QColor>(), QColor(0x6B, 0x72, 0x80));
    EXPECT_TRUE(icons.at(0)->property("source").toString().contains(
        QStringLiteral("ic_arrows_left_right.svg")));
    EXPECT_TRUE(
        icons.at(3)->property("source").toString().contains(QStringLiteral("ic_info_circle.svg")));
    QQuickItem* view = item("view");
    // After the loop, bottom is the end of the last row, so equality here means that no spacing
    // follows it.
    EXPECT_NEAR(view->height(), bottom, 0.5);
    EXPECT_NEAR(item("below")->y(), bottom, 0.5);
}

TEST_F(ActivityDiffViewTest, LongTextWrapsBesideTheIcon) {
    const QString longText =
        QStringLiteral("Pedicure, Manicure, Gel polish, Acrylic set, Nail art, Paraffin wax");
    // With icon 12 and spacing 3 the text begins at 15, which leaves 160 - 15 = 145 pixels, too
    // narrow for this line without wrapping.
    load({ActivityDiff::labelled(ActivityDiffType::added, QStringLiteral("Services"), longText)},
         12, 3, 160);
    QQuickItem* label = item("activityDiffText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x(), 15);
    EXPECT_EQ(label->width(), 160 - 15);
    EXPECT_GT(label->property("lineCount").toInt(), 1);
    EXPECT_EQ(label->property("font").value<QFont>().pixelSize(), 11);
    QQuickItem* row = item("activityDiffRow");
    // Once wrapped, the text is taller than the icon and sets the row height, with the spacing of
    // 3 added only at the top.
    EXPECT_NEAR(row->height(), 3 + label->height(), 0.5);
}

}  // namespace

namespace {

class ConversationAvatarView : public ::testing::Test, public WindowFixture {};

TEST_F(ConversationAvatarView, CircleInTheStatusColourWithInitials) {
    ASSERT_TRUE(loadItems(
        R"(ConversationAvatar { objectName: "avatar"; initials: "AL"; statusColor: "#FF4B55" })",
        QSize(100, 100)));
    QQuickItem* avatar = item(QStringLiteral("avatar"));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->width(), 44);
    // Half of the width of 44, which turns the rectangle into a circle.
    EXPECT_EQ(avatar->property("radius").toReal(), 22);
    const QColor fill = avatar->property("color").value<QColor>();
    // rgb() leaves out transparency, so the tint is compared first and its opacity of about 0.15
    // separately; the tolerance covers rounding of the stored alpha.
    EXPECT_EQ(fill.rgb(), QColor(0xFF, 0x4B, 0x55).rgb());
    EXPECT_NEAR(fill.alphaF(), 0.15, 0.01);
    QQuickItem* initials = item(QStringLiteral("conversationAvatarInitials"));
    EXPECT_EQ(initials->property("text").toString(), QStringLiteral("AL"));
    EXPECT_EQ(initials->property("font").value<QFont>().pixelSize(), 15);
    // This compares the whole colour including alpha, so the initials must be opaque, unlike the
    // circle behind them.
    EXPECT_EQ(initials->property("color").value<QColor>(), QColor(0xFF, 0x4B, 0x55));
}

}  // namespace
