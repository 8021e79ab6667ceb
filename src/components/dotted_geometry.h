#pragma once

#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QRectF>

// The dashed outline of a box: which outline, and which stretches of it are drawn.
namespace dotted_geometry {

enum class Shape { Line, Box, Circle };

// The outline: Line runs along the bottom edge from left to right, Box is the rounded
// rectangle, Circle the oval inscribed in the box.
QPainterPath outline(Shape shape, const QRectF& box, qreal radius);

// The drawn stretches [start, end] of a contour of the given length: walk from 0 with
// the pattern's lengths in turn (cycling), drawing the first, skipping the second and so
// on, never past the end. A pattern without a positive length draws the whole contour.
QList<QPair<qreal, qreal>> dashIntervals(qreal length, const QList<qreal>& pattern);

// The dashes of the outline as one path to stroke.
QPainterPath dashedPath(const QPainterPath& outline, const QList<qreal>& pattern);

}  // namespace dotted_geometry
