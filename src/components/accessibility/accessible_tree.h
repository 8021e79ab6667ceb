#pragma once

#include <QAccessible>
#include <QList>
#include <QQuickItem>

// What Qt Quick's accessibility tree holds, read through public API: an item takes part in
// the tree when it carries an `Accessible` attached object that is not ignored; the items
// between two such items are transparent.
namespace accessible_tree {

// The item's `Accessible` attached object, or nullptr when it has none (none is made).
QObject* attachedOf(const QObject* item);
// Whether the item stands in the tree (it carries a not-ignored `Accessible`).
bool inTree(const QQuickItem* item);
// The attached role of an item in the tree (QAccessible::NoRole without one).
QAccessible::Role roleOf(const QQuickItem* item);
// The nearest descendants that stand in the tree, in item order; items that are not
// shown are skipped with what they hold when `shownOnly` is set.
QList<QQuickItem*> treeChildren(const QQuickItem* item, bool shownOnly = false);
// The interface of the nearest ancestor that lists `child` among its children, else the
// window's.
QAccessibleInterface* treeParent(const QQuickItem* item, const QAccessibleInterface* child);
// The item's rectangle on the screen; empty while it is hidden or has no window.
QRect screenRect(const QQuickItem* item);

}  // namespace accessible_tree
