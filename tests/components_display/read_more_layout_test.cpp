/*
 * Checks where a long text is cut and whether a link follows it, by character count and by
 * laid-out lines. The last argument asks for the collapsed form; false gives the whole text.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include "components/read_more_layout.h"

namespace {

using read_more::Cut;

TEST(ReadMoreByLength, CutsOnlyPastTheTrimLength) {
    const QString exact(150, QLatin1Char('a'));
    // The limit itself still fits: 150 characters stay whole without a link, 151 are cut to 150
    // with one.
    EXPECT_EQ(read_more::byLength(exact, 150, true), (Cut{exact, false}));

    const QString longer(151, QLatin1Char('b'));
    EXPECT_EQ(read_more::byLength(longer, 150, true), (Cut{longer.left(150), true}));
    // An expanded text keeps its link although nothing is cut.
    EXPECT_EQ(read_more::byLength(longer, 150, false), (Cut{longer, true}));
}

TEST(ReadMoreByLines, FittingTextShowsWholeWithoutLink) {
    const QFont font(QStringLiteral("DejaVu Sans"), 12);
    const Cut cut = read_more::byLines(QStringLiteral("short"), font, QStringLiteral("...more"),
                                       font, 300, 2, true);
    EXPECT_EQ(cut, (Cut{QStringLiteral("short"), false}));
}

TEST(ReadMoreByLines, LongTextEndsWhereTheLinkFits) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the measured widths independent of the screen's resolution.
    font.setPixelSize(12);
    const QString word = QStringLiteral("word ");
    const QString text = word.repeated(200);
    const QString link = QStringLiteral("...more");
    const qreal width = 200;

    const Cut collapsed = read_more::byLines(text, font, link, font, width, 2, true);
    ASSERT_TRUE(collapsed.link);
    EXPECT_TRUE(text.startsWith(collapsed.text));
    EXPECT_LT(collapsed.text.size(), text.size());
    // What shows, with the link after it, still fits in two lines.
    const QFontMetricsF metrics(font);
    // Two lines of 200 pixels give 400 in total. This is an upper bound on the joined width, not a
    // check of where each line breaks.
    EXPECT_LE(metrics.horizontalAdvance(collapsed.text + link), 2 * width);

    const Cut expanded = read_more::byLines(text, font, link, font, width, 2, false);
    EXPECT_EQ(expanded, (Cut{text, true}));
}

TEST(ReadMoreByLines, LinkAsWideAsTheLineStartsANewLine) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    const QString text = QStringLiteral("word ").repeated(100);
    const QString link = QStringLiteral("a very long link text that does not fit");
    const Cut cut = read_more::byLines(text, font, link, font, 60, 2, true);
    ASSERT_TRUE(cut.link);
    // The link is far wider than the 60 pixel line, so the cut text ends in U+2028, the line
    // separator, and the link begins below it.
    EXPECT_TRUE(cut.text.endsWith(QChar(0x2028)));
}

}  // namespace
