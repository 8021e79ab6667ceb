/*
 * Filters the focus events of one target item and turns their reasons into a flag for the ring.
 * Each time the ring is to show, the margins are worked out again from the window and the clipping
 * ancestors. Both results reach QML through change signals sent only when a value differs.
 */
#include "components/accessibility/keyboard_focus.h"

#include <QFocusEvent>
#include <QQuickWindow>
#include <algorithm>

KeyboardFocus::KeyboardFocus(QObject* parent) : QObject(parent) {
    // The reach is a member property with no setter of its own, so its change signal is what
    // brings the margins up to date.
    connect(this, &KeyboardFocus::reachChanged, this, &KeyboardFocus::updateMargins);
}

KeyboardFocus::~KeyboardFocus() {
    if (m_target) {
        m_target->removeEventFilter(this);
    }
}

void KeyboardFocus::setTarget(QQuickItem* target) {
    if (m_target == target) {
        return;
    }
    if (m_target) {
        m_target->removeEventFilter(this);
    }
    m_target = target;
    if (m_target) {
        m_target->installEventFilter(this);
    }
    // A new target starts without a ring, even if it already has the focus, until its next focus
    // event.
    setVisual(false);
    Q_EMIT targetChanged();
}

bool KeyboardFocus::isKeyboardReason(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

bool KeyboardFocus::showsOn(const QQuickItem* control) {
    if (control == nullptr) {
        return false;
    }
    // The search goes through all descendants and may find watchers of nested controls, so the
    // target is compared as well.
    const QList<KeyboardFocus*> watchers = control->findChildren<KeyboardFocus*>();
    return std::any_of(watchers.begin(), watchers.end(), [control](const KeyboardFocus* w) {
        return w->m_target == control && w->m_visual;
    });
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The window coming back, or a popup closing, gives back the focus it had, and
            // the ring with it.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                setVisual(isKeyboardReason(reason));
            }
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                setVisual(false);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardFocus::setVisual(bool visual) {
    if (visual) {
        // Moves and resizes of the target or its ancestors are not watched, so the margins are
        // refreshed here, before the early return, even when the ring already shows.
        updateMargins();
    }
    if (m_visual == visual) {
        return;
    }
    m_visual = visual;
    Q_EMIT visualFocusChanged();
}

void KeyboardFocus::updateMargins() {
    qreal next[4] = {-m_reach, -m_reach, -m_reach, -m_reach};
    if (m_target != nullptr && m_target->window() != nullptr) {
        // What shows of the target's surroundings: the window, cut by every clipping
        // ancestor, in the target's coordinates.
        const QQuickItem* root = m_target->window()->contentItem();
        QRectF shown = m_target->mapRectFromItem(root, QRectF(0, 0, root->width(), root->height()));
        for (const QQuickItem* up = m_target->parentItem(); up != nullptr; up = up->parentItem()) {
            if (up->clip()) {
                shown &= m_target->mapRectFromItem(up, QRectF(0, 0, up->width(), up->height()));
            }
        }
        // Room is the distance from each target edge to the edge of what shows, negative where the
        // target itself is cut. With a reach of 3, a room of 1 gives a margin of -1, and a left
        // side cut by 4 has a room of -4 and gives a margin of 4.
        const qreal room[4] = {-shown.left(), -shown.top(), shown.right() - m_target->width(),
                               shown.bottom() - m_target->height()};
        for (int i = 0; i < 4; ++i) {
            next[i] = -std::min(m_reach, room[i]);
        }
    }
    if (std::equal(std::begin(next), std::end(next), std::begin(m_margins))) {
        return;
    }
    std::copy(std::begin(next), std::end(next), std::begin(m_margins));
    Q_EMIT marginsChanged();
}
