#pragma once

#include <QRectF>
#include <QSizeF>

enum class PopoverDirection { Top, Bottom, Left, Right };

// Where a popover of the given size sits next to its anchor (scene coordinates): on the
// given side, centred along it, kept inside the window, the arrow's height away. A
// popover wider or taller than the window is made smaller to fit inside it.
QRectF popoverRect(const QRectF& anchor, const QSizeF& size, PopoverDirection direction,
                   qreal arrowHeight, const QSizeF& window);
