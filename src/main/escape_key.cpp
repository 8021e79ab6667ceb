/*
 * Finds who handles Escape by asking items for a handleEscape() function and calling it until one
 * returns true. dispatch walks a given list in order; pressClose searches the item tree below a
 * view, the view itself included.
 */
#include "main/escape_key.h"

#include <QQueue>

namespace {

bool shown(const QQuickItem* item) {
    return item->isVisible() && item->opacity() > 0.0;
}

bool hasEscape(const QQuickItem* item) {
    return item->metaObject()->indexOfMethod("handleEscape()") >= 0;
}

}  // namespace

bool EscapeKey::callEscape(QQuickItem* item) {
    // A function that returns nothing leaves no true value here, so it counts as not having
    // handled the key and the search goes on.
    QVariant answer;
    if (!QMetaObject::invokeMethod(item, "handleEscape", Q_RETURN_ARG(QVariant, answer))) {
        return false;
    }
    return answer.toBool();
}

bool EscapeKey::dispatch(const QList<QQuickItem*>& layers) {
    for (QQuickItem* layer : layers) {
        if (layer && hasEscape(layer) && callEscape(layer)) {
            return true;
        }
    }
    return false;
}

bool EscapeKey::pressClose(QQuickItem* view) {
    if (!view || !shown(view)) {
        return false;
    }
    // Breadth first: the page's own header comes before any nested view's.
    QQueue<QQuickItem*> queue;
    queue.enqueue(view);
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.dequeue();
        if (hasEscape(item) && callEscape(item)) {
            return true;
        }
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children) {
            // A hidden or fully transparent child is not queued, which leaves out everything
            // beneath it too.
            if (shown(child)) {
                queue.enqueue(child);
            }
        }
    }
    return false;
}
