#include "screens/appointment_list/widgets/day_grid_card_painter.h"

#include <QPainter>
#include <algorithm>

DayGridCardPainter::DayGridCardPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    const auto repaint = [this] { update(); };
    connect(this, &QQuickItem::xChanged, this, repaint);
    connect(this, &QQuickItem::yChanged, this, repaint);
}

void DayGridCardPainter::setModel(DayGridModel* model) {
    if (m_model == model) {
        return;
    }
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
    }
    m_model = model;
    if (m_model) {
        const auto repaint = [this] { update(); };
        connect(m_model, &DayGridModel::paintedChanged, this, repaint);
        connect(m_model, &DayGridModel::selectedChanged, this, repaint);
        connect(m_model, &DayGridModel::liftedChanged, this, repaint);
    }
    Q_EMIT modelChanged();
    update();
}

void DayGridCardPainter::paint(QPainter* p) {
    if (!m_model) {
        return;
    }
    // Grid pixels: this item stands at the viewport.
    const QRectF view(x(), y(), width(), height());
    const QString lifted = m_model->liftedKey();
    const QString selected = m_model->selectedAptId();
    p->translate(-x(), -y());
    for (const DayGridModel::PaintedCard& c : m_model->paintedCards()) {
        if (!c.box.intersects(view) || c.key == lifted) {
            continue;
        }
        p->fillRect(c.box, c.strip);
        const QRectF body(c.box.x(), c.box.y() + 2, c.box.width(),
                          std::max(0.0, c.box.height() - 2));
        p->fillRect(body, c.body);
        if (!selected.isEmpty() && c.aptId == selected) {
            p->setPen(QPen(QColor(0xFF828282), 1));
            p->setBrush(Qt::NoBrush);
            p->drawRect(body.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
}
