/*
 * Computes the bubble outline as a list of segments scaled to the box, then writes the same list
 * out as SVG path commands. The corner size is fixed while the edges are fractions of the width
 * and height.
 */
#include "screens/settings/campaign_marketing/speech_bubble_path.h"

namespace {
constexpr qreal kCorner = 16;
}

// For a box of 200 x 100 the body spans 10 to 190 across and 10 to 75 down, and the tail ends at
// (10, 95). Drawing starts at (26, 10), runs clockwise and returns there, so the outline needs no
// closing command.
QList<BubbleSegment> speechBubblePath(qreal w, qreal h) {
    const qreal x1 = 0.05 * w;
    const qreal x2 = 0.95 * w;
    const qreal y1 = 0.1 * h;
    const qreal y2 = 0.75 * h;
    const qreal tip = 0.95 * h;
    using S = BubbleSegment;
    return {
        {S::Move, {}, {x1 + kCorner, y1}},       {S::Line, {}, {x2 - kCorner, y1}},
        {S::Quad, {x2, y1}, {x2, y1 + kCorner}}, {S::Line, {}, {x2, y2 - kCorner}},
        {S::Quad, {x2, y2}, {x2 - kCorner, y2}}, {S::Line, {}, {0.3 * w, y2}},
        {S::Line, {}, {x1 + kCorner, tip - 3}},  {S::Quad, {x1, tip + kCorner}, {x1, tip}},
        {S::Line, {}, {x1, y1 + kCorner}},       {S::Quad, {x1, y1}, {x1 + kCorner, y1}},
    };
}

QString speechBubbleSvg(qreal w, qreal h) {
    QString out;
    const auto pt = [](QPointF p) {
        // QString::number always writes a dot as the decimal sign, as SVG needs, whatever the
        // user's locale.
        return QString::number(p.x(), 'f', 2) + QLatin1Char(' ') + QString::number(p.y(), 'f', 2);
    };
    for (const BubbleSegment& s : speechBubblePath(w, h)) {
        switch (s.kind) {
            case BubbleSegment::Move:
                out += QStringLiteral("M ") + pt(s.to);
                break;
            case BubbleSegment::Line:
                out += QStringLiteral(" L ") + pt(s.to);
                break;
            case BubbleSegment::Quad:
                out += QStringLiteral(" Q ") + pt(s.control) + QLatin1Char(' ') + pt(s.to);
                break;
        }
    }
    return out;
}
