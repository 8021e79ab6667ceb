/*
 * Cuts an outline into dashes in two stages: dashIntervals() works purely on lengths, and
 * dashedPath() maps each resulting stretch back onto the outline as a short polyline. Keeping the
 * lengths apart from the shape lets the same walk serve straight and curved outlines.
 */
#include "components/dotted_geometry.h"

#include <algorithm>
#include <cmath>

namespace dotted_geometry {

QPainterPath outline(Shape shape, const QRectF& box, qreal radius) {
    QPainterPath path;
    switch (shape) {
        case Shape::Line:
            path.moveTo(box.bottomLeft());
            path.lineTo(box.bottomRight());
            break;
        case Shape::Box:
            path.addRoundedRect(box, radius, radius);
            break;
        case Shape::Circle:
            path.addEllipse(box);
            break;
    }
    return path;
}

QList<QPair<qreal, qreal>> dashIntervals(qreal length, const QList<qreal>& pattern) {
    QList<QPair<qreal, qreal>> dashes;
    if (length <= 0) {
        return dashes;
    }
    // At least one positive step guarantees that the loop below advances; with none it would never
    // end.
    const bool anyPositive =
        std::any_of(pattern.begin(), pattern.end(), [](qreal step) { return step > 0; });
    if (!anyPositive) {
        dashes.append({0, length});
        return dashes;
    }
    qreal distance = 0;
    qsizetype index = 0;
    while (distance < length) {
        // A negative step counts as 0. For length 12 and pattern {5, 5} the walk gives [0, 5] and
        // [10, 12], the last dash being cut at the end.
        const qreal step = std::max<qreal>(0, pattern[index % pattern.size()]);
        const qreal end = std::min(distance + step, length);
        // Drawing follows the running index, not the position in the pattern, so an odd pattern
        // swaps roles on each cycle: {3} draws 0 to 3, skips to 6 and draws again.
        if (index % 2 == 0 && end > distance) {
            dashes.append({distance, end});
        }
        distance = end;
        ++index;
    }
    return dashes;
}

namespace {

// The stretch [from, to] of the path's length as a polyline, sampled finely enough for
// the curved corners.
void appendStretch(QPainterPath& out, const QPainterPath& path, qreal from, qreal to) {
    const qreal step = 1.0;
    // Starting a new subpath keeps the gap before this dash from being joined up.
    out.moveTo(path.pointAtPercent(path.percentAtLength(from)));
    for (qreal at = from + step; at < to; at += step) {
        // On curves, path percent is not proportional to length, hence the conversion through
        // percentAtLength().
        out.lineTo(path.pointAtPercent(path.percentAtLength(at)));
    }
    // Ends the dash exactly: a stretch from 0 to 2.5 has points at 0, 1, 2 and 2.5.
    out.lineTo(path.pointAtPercent(path.percentAtLength(to)));
}

}  // namespace

QPainterPath dashedPath(const QPainterPath& outline, const QList<qreal>& pattern) {
    QPainterPath dashes;
    const qreal length = outline.length();
    for (const auto& [from, to] : dashIntervals(length, pattern)) {
        appendStretch(dashes, outline, from, to);
    }
    return dashes;
}

}  // namespace dotted_geometry
