import QtQuick

// An expandable section: the title row over the body, which shows while expanded;
// size changes animate over 200 ms. A tap on the title flips it, unless a controller
// was given: then the owner decides through the controller.
Rectangle {
    id: root
    objectName: "myAnimationContainer"

    property Component title: null
    // A title that depends on the expanded flag: its root gets `expanded`. Wins over title.
    property Component titleBuilder: null
    property Component body: null
    property bool initiallyExpanded: false
    property bool noTap: false
    property var controller: null
    property real padding: 0
    property bool expanded: initiallyExpanded

    signal change(bool value)

    readonly property var controllerInUse: controller !== null ? controller : ownController

    color: "transparent"
    implicitWidth: 300
    implicitHeight: column.height + 2 * padding
    height: implicitHeight
    clip: true

    Behavior on implicitHeight {
        NumberAnimation { duration: 200; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0] }
    }

    MyAnimationController { id: ownController }
    Component.onCompleted: controllerInUse.target = root

    Column {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding

        Item {
            objectName: "myAnimationContainerTitle"
            width: parent.width
            height: titleLoader.height

            Loader {
                id: titleLoader
                width: parent.width
                sourceComponent: root.titleBuilder !== null ? root.titleBuilder : root.title
                onLoaded: if (root.titleBuilder !== null && item.hasOwnProperty("expanded"))
                              item.expanded = Qt.binding(() => root.expanded)
            }
            TapHandler {
                onTapped: {
                    if (root.noTap)
                        return
                    if (root.controller === null) {
                        root.expanded = !root.expanded
                        root.change(root.expanded)
                    } else {
                        root.change(root.expanded)
                    }
                }
            }
        }

        Loader {
            objectName: "myAnimationContainerBody"
            width: parent.width
            active: root.expanded
            visible: root.expanded
            sourceComponent: root.body
        }
    }
}
