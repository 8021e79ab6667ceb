#include "components/highlight_label.h"
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "support/qml_finder.h"
#include "support/window_fixture.h"

namespace {

constexpr QRgb kBlue = HighlightLabel::kHighlightColor;

// A window holding the given QML items (imports included).
class HighlightLabelTest : public ::testing::Test, public WindowFixture {
protected:
    void load(const QByteArray& body, const QSize& size = QSize(390, 844)) {
        ASSERT_TRUE(loadItems("color: \"white\"\n" + body, size));
    }
    HighlightLabel* label(const QString& name) const {
        return qobject_cast<HighlightLabel*>(item(name));
    }
    // The window's pixels in scene coordinates.
    QImage shot() const {
        QImage image = m_window->grabWindow();
        image.setDevicePixelRatio(1);
        return image.scaled(m_window->size());
    }
};

// One stretch as laid out: where it starts, how long, its colour and pixel size.
struct Stretch {
    int start;
    int length;
    QRgb color;
    int pixelSize;
    bool operator==(const Stretch&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stretch& r) {
    return out << "{" << r.start << "," << r.length << ",#" << std::hex << r.color << std::dec
               << "," << r.pixelSize << "px}";
}

struct FormatCase {
    const char* qml;
    std::vector<Stretch> runs;  // empty: one plain line in `pen`
    QRgb pen;
};

TEST_F(HighlightLabelTest, LaysOutHighlightedStretchesBlueAtFourteenPixels) {
    const std::vector<FormatCase> cases = {
        // Every match, ignoring case; the rest in the label's colour at its size.
        {R"(text: "Anna Banana"; query: "an"; fontSize: 12; color: "#6B6B6B")",
         {{0, 2, kBlue, 14},
          {2, 4, 0xFF6B6B6B, 12},
          {6, 2, kBlue, 14},
          {8, 2, kBlue, 14},
          {10, 1, 0xFF6B6B6B, 12}},
         0},
        // A digits-only query on a phone matches in the phone's shape.
        {R"(text: "(512) 555-2001"; query: "512555"; phone: true; fontSize: 13)",
         {{0, 9, kBlue, 14}, {9, 5, 0xFF000000, 13}},
         0},
        // A query that matches nothing, or none: the given colour.
        {R"(text: "Bea <b>"; query: "zz"; color: "#6B6B6B")", {}, 0xFF6B6B6B},
        {R"(text: "Bea <b>"; color: "#6B6B6B")", {}, 0xFF6B6B6B},
    };
    for (const FormatCase& c : cases) {
        load(QByteArray("HighlightLabel { objectName: \"l\"; ") + c.qml + " }");
        HighlightLabel* l = label(QStringLiteral("l"));
        ASSERT_TRUE(l) << c.qml;
        std::vector<Stretch> runs;
        for (const QTextLayout::FormatRange& f : l->formats()) {
            runs.push_back({f.start, f.length, f.format.foreground().color().rgba(),
                            f.format.font().pixelSize()});
        }
        EXPECT_EQ(runs, c.runs) << c.qml;
        EXPECT_EQ(l->highlighted(), !c.runs.empty()) << c.qml;
        if (c.runs.empty()) {
            // The one colour shows on screen.
            const QImage image = shot();
            bool found = false;
            for (int x = 0; x < int(l->width()) && !found; ++x) {
                for (int y = 0; y < int(l->height()) && !found; ++y) {
                    found = image.pixel(x, y) == c.pen;
                }
            }
            EXPECT_TRUE(found) << c.qml;
        }
    }
}

// A plain text and the rich text the list used to show are the reference: the label keeps
// their sizes, so rows keep their layout.
TEST_F(HighlightLabelTest, KeepsTheSizeOfThePlainOrRichTextItReplaces) {
    load(R"(Column {
        HighlightLabel { objectName: "matched"; text: "Customer 155"; query: "er 1"; fontSize: 15 }
        Text { objectName: "matchedRef"; textFormat: Text.RichText; font: AppTextStyles.poppinsW400(15)
               text: '<span style="color:#000000">Custom</span><span style="color:#1da1f2;font-size:14px">er&nbsp;1</span><span style="color:#000000">55</span>' }
        HighlightLabel { objectName: "phone"; text: "(555) 100-0001"; query: "55"; phone: true; fontSize: 13 }
        Text { objectName: "phoneRef"; textFormat: Text.RichText; font: AppTextStyles.poppinsW400(13)
               text: '<span style="color:#1da1f2;font-size:14px">(55</span><span style="color:#000000">5)&nbsp;100-0001</span>' }
        HighlightLabel { objectName: "plain"; text: "Customer 0"; query: "er 1"; fontSize: 15 }
        Text { objectName: "plainRef"; text: "Customer 0"; font: AppTextStyles.poppinsW400(15) }
        HighlightLabel { objectName: "empty"; fontSize: 13 }
        Text { objectName: "emptyRef"; font: AppTextStyles.poppinsW400(13) }
    })");
    for (const char* name : {"matched", "phone", "plain", "empty"}) {
        const QString n = QString::fromLatin1(name);
        QQuickItem* l = item(n);
        QQuickItem* ref = item(n + QStringLiteral("Ref"));
        ASSERT_TRUE(l && ref) << name;
        EXPECT_NEAR(l->implicitWidth(), ref->implicitWidth(), 0.01) << name;
        EXPECT_NEAR(l->implicitHeight(), ref->implicitHeight(), 0.01) << name;
    }
}

// Blue only where the match is, at its laid-out place; a long line is cut at the width.
TEST_F(HighlightLabelTest, PaintsTheMatchInPlaceAndClipsAtItsWidth) {
    load(R"(Column {
        HighlightLabel { objectName: "l"; text: "Xxxxx Abc Yyyyy Zzzzz Wwwww Vvvvv"; query: "abc"
                         fontSize: 15; width: 120 }
    })");
    HighlightLabel* l = label(QStringLiteral("l"));
    ASSERT_TRUE(l);
    ASSERT_GT(l->implicitWidth(), 200);
    const QImage image = shot();
    int firstBlue = -1, lastBlue = -1;
    bool inkBeyond = false;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < int(l->height()); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (x >= 120 && c != Qt::white) {
                inkBeyond = true;
            }
            if (c.blue() > 200 && c.red() < 120) {
                lastBlue = x;
                firstBlue = firstBlue < 0 ? x : firstBlue;
            }
        }
    }
    EXPECT_FALSE(inkBeyond);
    // "Abc" follows "Xxxxx " and takes about a fifth of the 120 pixels shown.
    EXPECT_GT(firstBlue, 30);
    EXPECT_LT(lastBlue, 100);
    EXPECT_GT(lastBlue - firstBlue, 15);
}

// The customer row: a long name stops at the right margin, the avatar disc and the
// separator are where they were, the pressed shade shows while pressed.
TEST_F(HighlightLabelTest, CustomerRowClipsALongNameAndDrawsItsDecoration) {
    load(R"(CustomerRow {
        width: 390; index: 0; query: "ann"
        name: "Annabelle Montgomery-Fitzgerald Worthington the Third"; phone: "(512) 555-2001"
    })");
    QQuickItem* row = item(QStringLiteral("customerRow0"));
    ASSERT_TRUE(row);
    const QImage image = shot();
    QQuickItem* name = item(QStringLiteral("customerRowName"));
    ASSERT_TRUE(name);
    const int top = int(name->y());
    const int bottom = int(name->y() + name->height());
    for (int x = 374; x < 390; ++x) {
        for (int y = top; y < bottom; ++y) {
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        }
    }
    const QColor disc(0xF1, 0xF2, 0xF6);
    EXPECT_EQ(image.pixelColor(20, 34), disc);               // the disc's left edge, inside
    EXPECT_EQ(image.pixelColor(17, 15), QColor(Qt::white));  // outside its round corner
    EXPECT_EQ(image.pixelColor(200, 67), disc);              // the separator under the texts
    EXPECT_EQ(image.pixelColor(40, 67), QColor(Qt::white));  // but not under the avatar

    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 34));
    const QImage pressed = shot();
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 34));
    EXPECT_LT(pressed.pixelColor(300, 5).lightness(), 250);
    EXPECT_EQ(shot().pixelColor(300, 5), QColor(Qt::white));
}

}  // namespace
