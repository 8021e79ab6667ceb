#include "utils/popover_geometry.h"

#include <algorithm>

#include "utils/dialog_utils.h"

namespace {

qreal clampInto(qreal start, qreal length, qreal available) {
    if (available <= 0 || length >= available) {
        return start;
    }
    return std::clamp(start, 0.0, available - length);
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
    x = clampInto(x, size.width(), window.width());
    y = clampInto(y, size.height(), window.height());
    return {QPointF(x, y), size};
}
