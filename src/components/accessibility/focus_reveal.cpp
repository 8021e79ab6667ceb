/*
 * Works out the content position that brings a box into a Flickable's view, each axis on its own,
 * and writes it back through the Flickable's properties. An item is first mapped to content
 * coordinates and then handled as a box.
 */
#include "components/accessibility/focus_reveal.h"

#include <algorithm>

namespace {

// The new start of a view of `size` over `start` that shows [low, high), moved the least.
qreal shown(qreal start, qreal size, qreal low, qreal high) {
    // With start 100 and size 200, the box [250, 340) gives 140 and [50, 90) gives 50.
    if (high - low >= size || low < start) {
        return low;
    }
    if (high > start + size) {
        return high - size;
    }
    return start;
}

}  // namespace

void FocusReveal::reveal(QQuickItem* flickable, QQuickItem* item) {
    if (flickable == nullptr || item == nullptr) {
        return;
    }
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (content == nullptr || !content->isAncestorOf(item)) {
        return;
    }
    revealBox(flickable, item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height())));
}

void FocusReveal::revealBox(QQuickItem* flickable, const QRectF& box) {
    if (flickable == nullptr) {
        return;
    }
    const qreal width = flickable->width();
    const qreal height = flickable->height();
    // Content smaller than the view gives 0 here, which keeps the bounds of the clamp below in
    // order.
    const qreal maxX = std::max(0.0, flickable->property("contentWidth").toReal() - width);
    const qreal maxY = std::max(0.0, flickable->property("contentHeight").toReal() - height);
    const qreal x = flickable->property("contentX").toReal();
    const qreal y = flickable->property("contentY").toReal();
    const qreal newX = std::clamp(shown(x, width, box.left(), box.right()), 0.0, maxX);
    const qreal newY = std::clamp(shown(y, height, box.top(), box.bottom()), 0.0, maxY);
    // qFuzzyCompare is relative and unfit for values at zero, so both sides are shifted by 1.
    if (!qFuzzyCompare(newX + 1, x + 1)) {
        flickable->setProperty("contentX", newX);
    }
    if (!qFuzzyCompare(newY + 1, y + 1)) {
        flickable->setProperty("contentY", newY);
    }
}
