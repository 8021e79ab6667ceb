import QtQuick
import Plumeo

// The round or square animated checkbox. It keeps its own checked state: a tap flips
// it at once and reports the new value. When the owner's value changes, the box takes
// it and bounces; the owner sending its unchanged value again does not undo a tap.
Item {
    id: root

    // The owner's value.
    property bool value: false
    property color activeColor: Theme.accentStrong
    // "circle" or "rectangle".
    property string boxShape: "circle"
    // The state shown.
    property bool isChecked: value
    readonly property real bounceScale: box.scale
    readonly property bool bouncing: bounce.running
    property bool completed: false

    signal changed(bool value)

    function toggle() {
        root.isChecked = !root.isChecked
        root.changed(root.isChecked)
    }

    width: 30
    height: 30
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.focusable: true
    Accessible.checkable: true
    Accessible.checked: root.isChecked
    Accessible.onPressAction: root.toggle()
    Accessible.onToggleAction: root.toggle()
    Keys.onPressed: (event) => { if (KeyActivation.activates(event)) root.toggle() }

    // Takes the owner's new value (the binding above covers the first one only, since a
    // tap assigns isChecked).
    onValueChanged: {
        isChecked = value
        if (completed)
            bounce.restart()
    }
    Component.onCompleted: completed = true

    Item {
        id: box
        anchors.fill: parent
        transformOrigin: Item.Center

        Rectangle {
            // The light shadow: grey at alpha 10, spread 2, offset 0 by 1.
            x: -2
            y: -1
            width: parent.width + 4
            height: parent.height + 4
            radius: root.boxShape === "circle" ? width / 2 : 6
            color: Theme.outlineWash
        }

        Rectangle {
            objectName: "appCheckboxBox"
            anchors.fill: parent
            radius: root.boxShape === "circle" ? width / 2 : 4
            color: root.isChecked ? root.activeColor : "transparent"
            border.width: 2
            border.color: root.isChecked ? root.activeColor : Theme.outline

            CheckMark {
                anchors.centerIn: parent
                size: 20
                visible: root.isChecked
            }
        }
    }

    MouseArea {
        objectName: "appCheckboxTapArea"
        anchors.fill: parent
        onClicked: root.toggle()
    }

    FocusRing {
        ringRadius: root.boxShape === "circle" ? root.width / 2 : 4
    }

    SequentialAnimation {
        id: bounce
        NumberAnimation { target: box; property: "scale"; from: 1.0; to: 0.8; duration: 200 }
        NumberAnimation { target: box; property: "scale"; from: 0.8; to: 1.0; duration: 200 }
    }
}
