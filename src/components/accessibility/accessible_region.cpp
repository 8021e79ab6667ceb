#include "components/accessibility/accessible_region.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>

#include "components/accessibility/accessible_tree.h"

void AccessibleRegion::mark(QQuickItem* item, const QString& name) {
    if (item == nullptr || name.isEmpty()) {
        return;
    }
    if (accessible_tree::attachedOf(item) == nullptr) {
        // Writing the attached role makes the item's `Accessible`, which puts it in the tree.
        QQmlProperty role(item, QStringLiteral("Accessible.role"), qmlContext(item));
        if (!role.isValid() || !role.write(static_cast<int>(QAccessible::Pane))) {
            return;
        }
    }
    if (QObject* attached = accessible_tree::attachedOf(item)) {
        attached->setProperty("name", name);
    }
}
