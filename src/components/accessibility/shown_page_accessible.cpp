/*
 * Presents a page stack to assistive technology through the children that accessible_tree reports
 * as shown. Child count, lookup by index, lookup by item and hit testing all start from
 * shownChildren(), which is built anew on each call, so they follow a page change without any
 * notification. An index therefore holds only while the shown children stay the same. Methods that
 * use stack() need the item to be alive.
 */
#include "components/accessibility/shown_page_accessible.h"

#include <QQuickWindow>

#include "components/accessibility/accessible_tree.h"

namespace {

QAccessibleInterface* shownPageFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QQuickStackLayout") &&
        className != QLatin1String("ShownPagesStack")) {
        return nullptr;
    }
    // Null, for a failed cast or a stack outside the tree, hands the object back to Qt's search
    // for another interface.
    auto* item = qobject_cast<QQuickItem*>(object);
    // A stack outside the tree stays transparent, as any other item.
    return item && accessible_tree::inTree(item) ? new ShownPageAccessible(item) : nullptr;
}

}  // namespace

ShownPageAccessible::ShownPageAccessible(QQuickItem* stack) : QAccessibleObject(stack) {}

QQuickItem* ShownPageAccessible::stack() const {
    return static_cast<QQuickItem*>(object());
}

QList<QQuickItem*> ShownPageAccessible::shownChildren() const {
    // The stack hides every page but the current one; what a hidden page holds is left out.
    return accessible_tree::treeChildren(stack(), true);
}

bool ShownPageAccessible::isValid() const {
    return QAccessibleObject::isValid() && object() != nullptr;
}

QWindow* ShownPageAccessible::window() const {
    return stack()->window();
}

QAccessibleInterface* ShownPageAccessible::parent() const {
    return accessible_tree::treeParent(stack(), this);
}

QAccessibleInterface* ShownPageAccessible::child(int index) const {
    const QList<QQuickItem*> children = shownChildren();
    // The index may come from a count taken before a page change: if five children became two,
    // index 4 gives null here instead of reading past the list.
    if (index < 0 || index >= children.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(children.at(index));
}

QAccessibleInterface* ShownPageAccessible::childAt(int x, int y) const {
    const QList<QQuickItem*> children = shownChildren();
    // Walks backwards because, at equal z, later siblings are painted over earlier ones, so the
    // topmost match wins.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(*it);
        if (iface == nullptr || iface->state().invisible) {
            continue;
        }
        // Asks the child's own subtree before testing its rectangle, so the deepest hit is
        // returned, even one that reaches outside the child's bounds.
        if (QAccessibleInterface* inner = iface->childAt(x, y)) {
            return inner;
        }
        if (iface->rect().contains(x, y)) {
            return iface;
        }
    }
    return nullptr;
}

int ShownPageAccessible::childCount() const {
    return static_cast<int>(shownChildren().size());
}

int ShownPageAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    // Compares the underlying items, not interface pointers; an item that is not listed gives -1.
    return static_cast<int>(shownChildren().indexOf(qobject_cast<QQuickItem*>(child->object())));
}

QRect ShownPageAccessible::rect() const {
    return accessible_tree::screenRect(stack());
}

QAccessible::Role ShownPageAccessible::role() const {
    const QAccessible::Role role = accessible_tree::roleOf(stack());
    // A stack without a role of its own still needs one in the tree, so it is reported as a pane.
    return role == QAccessible::NoRole ? QAccessible::Pane : role;
}

QAccessible::State ShownPageAccessible::state() const {
    QAccessible::State state;
    // An item without a window can still say it is visible, hence the second test.
    state.invisible = !stack()->isVisible() || stack()->window() == nullptr;
    return state;
}

QString ShownPageAccessible::text(QAccessible::Text kind) const {
    const QObject* attached = accessible_tree::attachedOf(stack());
    if (attached == nullptr) {
        return {};
    }
    switch (kind) {
        case QAccessible::Name:
            return attached->property("name").toString();
        case QAccessible::Description:
            return attached->property("description").toString();
        default:
            return {};
    }
}

void installShownPageAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(shownPageFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
