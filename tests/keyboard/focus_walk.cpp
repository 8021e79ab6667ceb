/*
 * Moves keyboard focus through a window and reports where it lands by accessible name. The walking
 * helpers go through tab(), which presses a key, lets pending events run, then reads the focus, so
 * each step starts where the last ended. act() uses the accessibility interface instead of a key.
 */
#include "focus_walk.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>

namespace focus_walk {

QString nameOf(QQuickItem* item) {
    QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}

QQuickItem* focused(QQuickWindow& window) {
    return window.activeFocusItem();
}

QString tab(QQuickWindow& window, bool forward) {
    QTest::keyClick(&window, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::processEvents();
    return nameOf(focused(window));
}

QQuickItem* tabUntil(QQuickWindow& window, const std::function<bool(QQuickItem*)>& wanted,
                     int limit) {
    // The press comes before the check, so an item already focused matches only if focus returns
    // to it within limit presses.
    for (int i = 0; i < limit; ++i) {
        tab(window);
        QQuickItem* item = focused(window);
        if (item && wanted(item)) {
            return item;
        }
    }
    return nullptr;
}

QQuickItem* tabTo(QQuickWindow& window, const QString& name, int limit) {
    return tabUntil(
        window, [&](QQuickItem* item) { return nameOf(item) == name; }, limit);
}

QStringList walk(QQuickWindow& window, int count) {
    QStringList names;
    // The starting item is not listed: a count of 2 gives the names after the first and second
    // press.
    for (int i = 0; i < count; ++i) {
        names.append(tab(window));
    }
    return names;
}

void typeKeys(QQuickWindow& window, const QString& text) {
    for (const QChar key : text) {
        // toLatin1() gives 0 for characters outside Latin-1, so text must stay within that range.
        QTest::keyClick(&window, key.toLatin1());
    }
    QCoreApplication::processEvents();
}

bool act(QQuickItem* item, const QString& action) {
    QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    const QString name = action.isEmpty() ? QAccessibleActionInterface::pressAction() : action;
    // False means nothing was triggered, also for a null item.
    if (!actions || !actions->actionNames().contains(name)) {
        return false;
    }
    actions->doAction(name);
    QCoreApplication::processEvents();
    return true;
}

}  // namespace focus_walk
