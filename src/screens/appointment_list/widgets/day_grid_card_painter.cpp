#include "screens/appointment_list/widgets/day_grid_card_painter.h"

#include <QPainter>
#include <algorithm>

#include "screens/appointment_list/widgets/painted_cards_accessible.h"

DayGridCardPainter::DayGridCardPainter(QQuickItem* parent) : DayGridViewportPainter(parent) {
    installPaintedCardsAccessibility();
}

void DayGridCardPainter::watch(DayGridModel& model) {
    const auto repaint = [this] { update(); };
    connect(&model, &DayGridModel::paintedChanged, this, repaint);
    connect(&model, &DayGridModel::selectedChanged, this, repaint);
    connect(&model, &DayGridModel::liftedChanged, this, repaint);
}

void DayGridCardPainter::paint(QPainter* p) {
    if (!model()) {
        return;
    }
    // Grid pixels: this item stands at the viewport.
    const QRectF view(x(), y(), width(), height());
    const QString lifted = model()->liftedKey();
    const QString selected = model()->selectedAptId();
    p->translate(-x(), -y());
    for (const DayGridModel::PaintedCard& c : model()->paintedCards()) {
        if (!c.box.intersects(view) || c.key == lifted) {
            continue;
        }
        p->fillRect(c.box, c.look.stripColor);
        const QRectF body(c.box.x(), c.box.y() + 2, c.box.width(),
                          std::max(0.0, c.box.height() - 2));
        p->fillRect(body, c.look.bodyColor);
        if (!selected.isEmpty() && c.aptId == selected) {
            p->setPen(QPen(QColor(0xFF828282), 1));
            p->setBrush(Qt::NoBrush);
            p->drawRect(body.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
}
