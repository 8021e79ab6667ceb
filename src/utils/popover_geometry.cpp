#include "utils/popover_geometry.h"

#include <algorithm>

#include "utils/dialog_utils.h"

namespace {

// The gap kept to the window's edge by a popover moved or made smaller to fit, so that its
// frame and rounded corners stay whole on the screen.
constexpr qreal kEdgeGap = 8;

struct Span {
    qreal start;
    qreal length;
};

// The span moved inside [0, available], a small gap from both ends where there
// is room for one; one longer than that is shortened to fit, with the gap at both ends.
Span clampInto(qreal start, qreal length, qreal available) {
    if (available <= 0) {
        return {start, length};
    }
    if (length >= available) {
        const qreal gap = available > 4 * kEdgeGap ? kEdgeGap : 0;
        return {gap, available - 2 * gap};
    }
    const qreal gap = available >= length + 2 * kEdgeGap ? kEdgeGap : 0;
    return {std::clamp(start, gap, available - length - gap), length};
}

}  // namespace

QRectF popoverRect(const QRectF& anchor, const QSizeF& size, PopoverDirection direction,
                   qreal arrowHeight, const QSizeF& window) {
    qreal x = 0;
    qreal y = 0;
    switch (direction) {
        case PopoverDirection::Bottom:
            x = anchor.center().x() - size.width() / 2;
            y = anchor.bottom() + arrowHeight;
            break;
        case PopoverDirection::Top:
            x = anchor.center().x() - size.width() / 2;
            y = anchor.top() - arrowHeight - size.height();
            break;
        case PopoverDirection::Left:
            x = anchor.left() - arrowHeight - size.width();
            y = anchor.center().y() - size.height() / 2;
            break;
        case PopoverDirection::Right:
            x = anchor.right() + arrowHeight;
            y = anchor.center().y() - size.height() / 2;
            break;
    }
    const Span across = clampInto(x, size.width(), window.width());
    const Span down = clampInto(y, size.height(), window.height());
    return {across.start, down.start, across.length, down.length};
}
