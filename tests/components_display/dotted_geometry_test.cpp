#include <gtest/gtest.h>

#include "components/dotted_geometry.h"

namespace {

using Intervals = QList<QPair<qreal, qreal>>;
using namespace dotted_geometry;

struct DashCase {
    qreal length;
    QList<qreal> pattern;
    Intervals expected;
};

class DashIntervalsTest : public ::testing::TestWithParam<DashCase> {};

TEST_P(DashIntervalsTest, DrawsEveryOtherStep) {
    const DashCase& c = GetParam();
    EXPECT_EQ(dashIntervals(c.length, c.pattern), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DashIntervalsTest,
    ::testing::Values(
        // The calendar slot line: 2 drawn, 3 skipped.
        DashCase{12, {2, 3}, Intervals{{0, 2}, {5, 7}, {10, 12}}},
        // The last dash stops at the end of the contour.
        DashCase{11, {2, 3}, Intervals{{0, 2}, {5, 7}, {10, 11}}},
        DashCase{10, {2, 3}, Intervals{{0, 2}, {5, 7}}},
        // A pattern of odd length cycles: drawn 1, skipped 2, drawn 3, skipped 1, drawn 2, ...
        DashCase{14, {1, 2, 3}, Intervals{{0, 1}, {3, 6}, {7, 9}, {12, 13}}},
        // A pattern with no positive length draws the whole contour (never loops).
        DashCase{5, {0, 0}, Intervals{{0, 5}}}, DashCase{5, {}, Intervals{{0, 5}}},
        DashCase{0, {2, 3}, Intervals{}}));

TEST(DottedOutline, LineRunsAlongTheBottomEdge) {
    const QPainterPath line = outline(Shape::Line, QRectF(10, 20, 100, 30), 0);
    EXPECT_DOUBLE_EQ(line.length(), 100);
    EXPECT_EQ(line.pointAtPercent(0), QPointF(10, 50));
    EXPECT_EQ(line.pointAtPercent(1), QPointF(110, 50));
}

TEST(DottedOutline, BoxAndCircleCloseAroundTheBox) {
    const QRectF box(0, 0, 178, 116);
    EXPECT_NEAR(outline(Shape::Box, box, 0).length(), 2 * (178 + 116), 1e-6);
    // Rounded corners shorten the outline: four quarter circles replace the corners.
    const qreal r = 8;
    EXPECT_NEAR(outline(Shape::Box, box, r).length(), 2 * (178 + 116) - 8 * r + 2 * M_PI * r, 0.5);
    EXPECT_NEAR(outline(Shape::Circle, QRectF(0, 0, 50, 50), 0).length(), M_PI * 50, 0.5);
}

TEST(DottedPath, DashesOfTheSlotLine) {
    const QPainterPath dashes = dashedPath(outline(Shape::Line, QRectF(0, 0, 12, 10), 0), {2, 3});
    // Three dashes, each starting with its own move.
    int moves = 0;
    for (int i = 0; i < dashes.elementCount(); ++i) {
        moves += dashes.elementAt(i).isMoveTo() ? 1 : 0;
    }
    EXPECT_EQ(moves, 3);
    EXPECT_NEAR(dashes.length(), 6, 1e-6);
    EXPECT_EQ(QPointF(dashes.elementAt(0)), QPointF(0, 10));
}

}  // namespace
