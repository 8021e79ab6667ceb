import QtQuick

// The three-dot animation on a 70 x 70 card of the given colour, in a 200 x 200 box.
Item {
    id: root
    objectName: "appLoadingDot"

    property color color: "transparent"
    property url animation: "qrc:/assets/json/loading_dot.json"

    implicitWidth: 200
    implicitHeight: 200

    Rectangle {
        anchors.centerIn: parent
        width: 70
        height: 70
        radius: 12
        color: root.color
    }

    // Made only while the dots show: a playing animation draws a frame at its rate even
    // when hidden.
    Loader {
        anchors.centerIn: parent
        width: 200
        height: 200
        active: root.visible
        source: "LoopingAnimation.qml"
        onLoaded: item.source = Qt.binding(() => root.animation)
    }
}
