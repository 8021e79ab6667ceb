#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <functional>

// Keyboard and assistive-technology access to a running window, as a user without a
// pointer has it: the focused control, Tab and Shift+Tab, Return, and the accessible
// actions a screen reader calls.
namespace focus_walk {

// The accessible name of the item (empty without an accessible interface).
QString nameOf(QQuickItem* item);
// The item holding the keyboard focus, or nullptr.
QQuickItem* focused(QQuickWindow& window);
// Presses Tab (Shift+Tab backwards) and returns the accessible name now focused.
QString tab(QQuickWindow& window, bool forward = true);
// Presses Tab until the focused item satisfies `wanted`; nullptr after `limit` presses.
QQuickItem* tabUntil(QQuickWindow& window, const std::function<bool(QQuickItem*)>& wanted,
                     int limit = 80);
QQuickItem* tabTo(QQuickWindow& window, const QString& name, int limit = 80);
// The names met by `count` Tab presses, in order.
QStringList walk(QQuickWindow& window, int count);
// Types the text into the focused control, key by key.
void typeKeys(QQuickWindow& window, const QString& text);
// Runs the accessible action (the press action by default); false when the item does
// not offer it.
bool act(QQuickItem* item, const QString& action = {});

}  // namespace focus_walk
