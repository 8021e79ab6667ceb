/*
 * Decides how much of a text to show and whether a link follows it. Length mode only counts
 * characters; line mode lays the text out, stops at the first line beyond the limit and measures
 * the link to find the cut. ReadMoreLayout::layout() picks the mode and the link for the current
 * state, and returns an empty link when the text fits.
 */
#include "components/read_more_layout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

namespace read_more {

Cut byLength(const QString& text, int trimLength, bool collapsed) {
    if (text.size() <= trimLength) {
        return {text, false};
    }
    return {collapsed ? text.left(trimLength) : text, true};
}

Cut byLines(const QString& text, const QFont& font, const QString& link, const QFont& linkFont,
            qreal width, int trimLines, bool collapsed) {
    // Without a width or a line limit there is nothing to measure against, so the text stays
    // whole.
    if (width <= 0 || trimLines <= 0) {
        return {text, false};
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    qreal y = 0;
    qreal textWidth = 0;
    bool overflow = false;
    QTextLine last;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The line beyond the limit only proves the overflow. With trimLines 2 and a text of three
        // lines, the third one ends the loop and `last` remains the second.
        if (lines == trimLines) {
            overflow = true;
            break;
        }
        line.setPosition(QPointF(0, y));
        y += line.height();
        textWidth = std::max(textWidth, line.naturalTextWidth());
        last = line;
        ++lines;
    }
    layout.endLayout();
    if (!overflow || !last.isValid()) {
        return {text, false};
    }
    if (!collapsed) {
        return {text, true};
    }
    const qreal linkWidth = QFontMetricsF(linkFont).horizontalAdvance(link);
    if (linkWidth >= width) {
        const int cut = last.textStart();
        return {text.left(cut) + QChar(0x2028), true};
    }
    // textWidth is the widest kept line: at 200 with a link of 60, the cut is looked up at x = 140
    // on the last line. Stepping back one cursor position leaves a little room and does not split
    // a surrogate pair.
    const int position = last.xToCursor(textWidth - linkWidth, QTextLine::CursorOnCharacter);
    const int cut = std::max(0, layout.previousCursorPosition(position));
    return {text.left(cut), true};
}

}  // namespace read_more

QVariantMap ReadMoreLayout::layout(const QString& text, bool collapsed, bool lineMode,
                                   int trimLength, int trimLines, const QFont& font,
                                   const QFont& linkFont, const QString& collapsedLink,
                                   const QString& expandedLink, qreal width) {
    const QString link = collapsed ? collapsedLink : expandedLink;
    const read_more::Cut cut =
        lineMode ? read_more::byLines(text, font, link, linkFont, width, trimLines, collapsed)
                 : read_more::byLength(text, trimLength, collapsed);
    return {{QStringLiteral("text"), cut.text},
            {QStringLiteral("link"), cut.link ? link : QString()}};
}
