#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

// An item whose children are pages of which only the shown ones count, as the navigator's
// page stack: with an `Accessible` role it uses ShownPageAccessible, so the pages covered
// by the top one stay out of the accessibility tree.
class ShownPagesStack : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    using QQuickItem::QQuickItem;
};
