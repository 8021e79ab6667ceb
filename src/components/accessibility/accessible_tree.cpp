/*
 * Finds an item's place in the accessibility tree by looking at the attached objects among its
 * QObject children. Going down, collect passes through items outside the tree until it meets ones
 * inside; going up, treeParent does the same with ancestors. Both rest on inTree, which rests on
 * attachedOf.
 */
#include "components/accessibility/accessible_tree.h"

#include <QQuickWindow>

namespace accessible_tree {

namespace {

void collect(const QQuickItem* item, bool shownOnly, QList<QQuickItem*>& out) {
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        // Skipping a hidden child skips its whole subtree too.
        if (shownOnly && !child->isVisible()) {
            continue;
        }
        // The descent stops at an item in the tree; what lies below belongs to that item's own
        // children.
        if (inTree(child)) {
            out.append(child);
        } else {
            collect(child, shownOnly, out);
        }
    }
}

}  // namespace

QObject* attachedOf(const QObject* item) {
    if (item == nullptr) {
        return nullptr;
    }
    const QObjectList children = item->children();
    for (QObject* child : children) {
        // The attached type is private to Qt Quick, so it is recognised by its class name. Looking
        // through the children creates nothing.
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) {
            return child;
        }
    }
    return nullptr;
}

bool inTree(const QQuickItem* item) {
    const QObject* attached = attachedOf(item);
    return attached != nullptr && !attached->property("ignored").toBool();
}

QAccessible::Role roleOf(const QQuickItem* item) {
    const QObject* attached = attachedOf(item);
    return attached ? static_cast<QAccessible::Role>(attached->property("role").toInt())
                    : QAccessible::NoRole;
}

QList<QQuickItem*> treeChildren(const QQuickItem* item, bool shownOnly) {
    QList<QQuickItem*> out;
    collect(item, shownOnly, out);
    return out;
}

QAccessibleInterface* treeParent(const QQuickItem* item, const QAccessibleInterface* child) {
    for (QQuickItem* ancestor = item->parentItem(); ancestor != nullptr;
         ancestor = ancestor->parentItem()) {
        // The content item stands for the window itself, so the search ends there and the window's
        // interface is returned.
        if (item->window() && ancestor == item->window()->contentItem()) {
            break;
        }
        if (!inTree(ancestor)) {
            continue;
        }
        QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(ancestor);
        // An ancestor counts as parent when it lists the child itself, which keeps both directions
        // of the tree consistent.
        if (candidate && candidate->indexOfChild(child) >= 0) {
            return candidate;
        }
    }
    return item->window() ? QAccessible::queryAccessibleInterface(item->window()) : nullptr;
}

QRect screenRect(const QQuickItem* item) {
    if (!item->window() || !item->isVisible()) {
        return {};
    }
    const QPointF scene = item->mapToScene(QPointF(0, 0));
    // The size is the item's own, cut to whole pixels: a width of 99.7 becomes 99.
    return {item->window()->mapToGlobal(scene.toPoint()),
            QSize(static_cast<int>(item->width()), static_cast<int>(item->height()))};
}

}  // namespace accessible_tree
