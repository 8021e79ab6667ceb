import QtQuick
import Plumeo

// The small square checkbox. It keeps nothing: a tap reports the opposite of the
// owner's value and the owner decides.
Item {
    id: root

    property bool value: false

    signal changed(bool value)

    width: 20
    height: 20

    Rectangle {
        objectName: "customCheckboxBox"
        anchors.fill: parent
        radius: 4
        color: root.value ? "#1DA1F2" : "#9E9E9E"
        border.width: 2
        border.color: root.value ? "#1DA1F2" : "transparent"

        CheckMark {
            anchors.centerIn: parent
            size: 15
            visible: root.value
        }
    }

    MouseArea {
        objectName: "customCheckboxTapArea"
        anchors.fill: parent
        onClicked: root.changed(!root.value)
    }
}
