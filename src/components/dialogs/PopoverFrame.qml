import QtQuick

// The popover's box: the body view on the background colour, with an optional arrow
// pointing back at the anchor. A body with a `request` property receives the request, to close the popover.
Item {
    id: root
    objectName: "popoverFrame"

    property var request: null
    property url body
    property var bodyProperties: ({})
    property color backgroundColor: "transparent"
    property real arrowHeight: 0
    property real arrowWidth: 0
    // 0 top, 1 bottom, 2 left, 3 right: the side of the anchor the popover is on.
    property int direction: 1

    Rectangle {
        anchors.fill: parent
        color: root.backgroundColor
    }

    // The arrow: a small square turned by 45 degrees, half of it outside the box.
    Rectangle {
        visible: root.arrowHeight > 0 && root.arrowWidth > 0
        width: root.arrowWidth / Math.SQRT2
        height: width
        rotation: 45
        color: root.backgroundColor
        x: root.direction === 2 ? root.width - width / 2
           : root.direction === 3 ? -width / 2 : (root.width - width) / 2
        y: root.direction === 0 ? root.height - height / 2
           : root.direction === 1 ? -height / 2 : (root.height - height) / 2
    }

    Loader {
        id: bodyLoader
        anchors.fill: parent
        Component.onCompleted: setSource(root.body, root.bodyProperties)
    }

    // The body follows the request also when the frame receives it after the body loaded.
    Binding {
        target: bodyLoader.item
        property: "request"
        value: root.request
        when: bodyLoader.item !== null && bodyLoader.item.hasOwnProperty("request")
    }
}
