#include "screens/appointment_list/widgets/day_grid_keyboard.h"

#include <QFocusEvent>
#include <QRectF>
#include <QSet>
#include <QTimer>

#include "components/accessibility/focus_reveal.h"
#include "components/accessibility/focus_trap.h"

namespace {

// The key of the card an item belongs to (the card delegate carries `cardKey`).
QString cardKeyOf(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        const QVariant key = item->property("cardKey");
        if (key.isValid()) {
            return key.toString();
        }
    }
    return {};
}

}  // namespace

DayGridKeyboard::DayGridKeyboard(QQuickItem* parent) : WindowEventWatcher(parent) {
    // A stop of the focus chain of its own, so the grid keeps its place in the Tab order
    // while no card is near the view.
    setActiveFocusOnTab(true);
}

bool DayGridKeyboard::inContent(const QQuickItem* item) const {
    const QQuickItem* content = parentItem();
    return item != nullptr && content != nullptr && content->isAncestorOf(item);
}

bool DayGridKeyboard::inGrid(const QQuickItem* item) const {
    // This stop and the cards; other controls of the content (the painter of the narrow
    // cards) keep their own place and keys.
    return item == this || (inContent(item) && !cardKeyOf(item).isEmpty());
}

bool DayGridKeyboard::inBefore(const QQuickItem* item) const {
    return item != nullptr && m_before != nullptr && m_before->isVisible() &&
           (item == m_before || m_before->isAncestorOf(item));
}

QList<QQuickItem*> DayGridKeyboard::stops() const {
    QList<QQuickItem*> out;
    QList<QQuickItem*> before;
    qsizetype contentAt = -1;
    bool gridAdded = false;
    QSet<QQuickItem*> seen;
    QQuickItem* start = watchedWindow()->contentItem();
    for (QQuickItem* item = start->nextItemInFocusChain(true);
         item != nullptr && item != start && !seen.contains(item);
         item = item->nextItemInFocusChain(true)) {
        seen.insert(item);
        if (inBefore(item)) {
            before.append(item);
            continue;
        }
        if (inContent(item) && contentAt < 0) {
            contentAt = out.size();
        }
        if (!inGrid(item)) {
            // The painter of the narrow cards, while it has some to step through.
            if (!inContent(item) || !m_grid->paintedCards().isEmpty()) {
                out.append(item);
            }
        } else if (!gridAdded) {
            gridAdded = true;
            out.append(nullptr);
        }
    }
    // The region before the grid goes ahead of everything the grid's content holds.
    if (contentAt >= 0) {
        for (qsizetype i = 0; i < before.size(); ++i) {
            out.insert(contentAt + i, before[i]);
        }
    } else {
        out.append(before);
    }
    return out;
}

bool DayGridKeyboard::eventFilter(QObject* watched, QEvent* event) {
    const std::optional<bool> forward =
        watched == watchedWindow() ? tabForward(event) : std::nullopt;
    if (!forward) {
        return QQuickItem::eventFilter(watched, event);
    }
    return tab(*forward);
}

bool DayGridKeyboard::tab(bool forward) {
    if (m_grid == nullptr || m_view == nullptr || !isVisible() || watchedWindow() == nullptr) {
        return false;
    }
    QQuickItem* focused = watchedWindow()->activeFocusItem();
    if (focused == nullptr) {
        return false;
    }
    // Only the keys that start in, or would land in, the grid or the region before it; a
    // control of the content that is no card steps through its own keys first.
    QQuickItem* natural = focused->nextItemInFocusChain(forward);
    if ((inContent(focused) && !inGrid(focused)) ||
        (!inGrid(focused) && !inBefore(focused) && !inContent(natural) && !inBefore(natural))) {
        return false;
    }
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (inGrid(focused)) {
        const QString key = focused == this ? m_pendingKey : cardKeyOf(focused);
        if (!key.isEmpty() && focusBooking(m_grid->tabNeighbour(key, forward), reason)) {
            return true;
        }
    }
    const QList<QQuickItem*> order = stops();
    const qsizetype count = order.size();
    qsizetype at = inGrid(focused) ? order.indexOf(nullptr) : order.indexOf(focused);
    if (at < 0) {
        // A focus off the chain (a page's own item): Qt's next stop, in the order above.
        at = inGrid(natural) ? order.indexOf(nullptr) : order.indexOf(natural);
        if (at < 0) {
            return false;
        }
        at += forward ? -1 : 1;
    }
    for (qsizetype step = 1; step <= count; ++step) {
        QQuickItem* next = order[((at + (forward ? step : -step)) % count + count) % count];
        if (next == nullptr) {
            if (focusBooking(m_grid->tabNeighbour({}, forward), reason)) {
                return true;
            }
            continue;
        }
        next->forceActiveFocus(reason);
        return true;
    }
    return true;
}

void DayGridKeyboard::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    // Reached in Qt's own chain (after the painter of the narrow cards passes the focus
    // on): the day's first booking, or its last going backwards.
    const bool backward = event->reason() == Qt::BacktabFocusReason;
    if (m_grid != nullptr && m_pendingKey.isEmpty() &&
        (backward || event->reason() == Qt::TabFocusReason)) {
        focusBooking(m_grid->tabNeighbour({}, !backward), event->reason());
    }
}

bool DayGridKeyboard::focusBooking(const QVariantMap& booking, Qt::FocusReason reason) {
    const QString key = booking.value(QStringLiteral("key")).toString();
    if (key.isEmpty()) {
        return false;
    }
    const QRectF box(booking.value(QStringLiteral("x")).toReal(),
                     booking.value(QStringLiteral("y")).toReal(),
                     booking.value(QStringLiteral("width")).toReal(),
                     booking.value(QStringLiteral("height")).toReal());
    // Scrolling reports the new view to the grid, which makes the cards near it.
    FocusReveal::revealBox(m_view, box);
    if (!focusCard(key, reason)) {
        // Meanwhile the focus stays on this stop, so the next key still starts in the grid.
        forceActiveFocus(reason);
        m_pendingKey = key;
        const QPointer<DayGridKeyboard> self(this);
        QTimer::singleShot(0, this, [self, key, reason] {
            if (self != nullptr && self->m_pendingKey == key && self->hasActiveFocus()) {
                self->focusCard(key, reason);
            }
        });
    }
    return true;
}

bool DayGridKeyboard::focusCard(const QString& key, Qt::FocusReason reason) {
    const QQuickItem* content = parentItem();
    if (content == nullptr) {
        return false;
    }
    const QList<QQuickItem*> children = content->childItems();
    for (QQuickItem* child : children) {
        if (child->isVisible() && child->property("cardKey").toString() == key) {
            if (QQuickItem* control = FocusTrap::nextInside(child, child, true)) {
                m_pendingKey.clear();
                control->forceActiveFocus(reason);
                return true;
            }
        }
    }
    return false;
}
