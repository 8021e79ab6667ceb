#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <functional>

#include "utils/popover_geometry.h"

class QQuickItem;

// The photo-source popover's size: 150 wide, 100 high with two rows, 135 with "Delete".
struct PickPhotoPopoverLayout {
    qreal width = 150;
    qreal height = 100;
    bool showDelete = false;
};
PickPhotoPopoverLayout pickPhotoPopoverLayout(bool isEmpty, bool isMulti);

// The photo-source popover: "Gallery", "Camera" and, when there is an image and one
// picture is picked, "Delete", anchored to the tapped view. The choice reaches onPicked
// as the picked files ("Delete": an empty list); nothing is called when the popover is
// dismissed or the pick is cancelled. Completes when the choice has been handled.
QCoro::Task<> pickPhotoPopoverView(QQuickItem* anchor, bool isEmpty,
                                   std::function<void(const QStringList&)> onPicked,
                                   PopoverDirection direction = PopoverDirection::Bottom,
                                   bool isMulti = false);

// The popover for QML views: open() shows it; the choice arrives as picked(files).
class PhotoPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Direction { Top, Bottom, Left, Right };
    Q_ENUM(Direction)

    using QObject::QObject;

    Q_INVOKABLE void open(QQuickItem* anchor, bool isEmpty, Direction direction = Direction::Bottom,
                          bool isMulti = false);
    // The same behind the read-only guard: a read-only session sees "You don't have
    // permission" instead.
    Q_INVOKABLE void openGuarded(QQuickItem* anchor, bool isEmpty,
                                 Direction direction = Direction::Bottom, bool isMulti = false);

Q_SIGNALS:
    void picked(const QStringList& files);
};
