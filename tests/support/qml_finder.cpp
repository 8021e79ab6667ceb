/*
 * Searches the visual tree of child items, not the QObject tree, by objectName. Both public
 * functions share one recursive walk, which stops at the first match when only one is wanted.
 */
#include "support/qml_finder.h"

#include <QQuickWindow>

namespace {

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out, bool firstOnly) {
    if (!item || (firstOnly && !out.isEmpty())) {
        return;
    }
    if (item->objectName() == name) {
        out.append(item);
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        collect(child, name, out, firstOnly);
    }
}

QQuickItem* rootItem(QObject* root) {
    if (auto* window = qobject_cast<QQuickWindow*>(root)) {
        // A window is not an item itself, so the walk starts at its content item.
        return window->contentItem();
    }
    return qobject_cast<QQuickItem*>(root);
}

}  // namespace

QQuickItem* findItem(QObject* root, const QString& objectName) {
    QList<QQuickItem*> out;
    collect(rootItem(root), objectName, out, true);
    return out.isEmpty() ? nullptr : out.first();
}

QList<QQuickItem*> findItems(QObject* root, const QString& objectName) {
    QList<QQuickItem*> out;
    collect(rootItem(root), objectName, out, false);
    return out;
}
