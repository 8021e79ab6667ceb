import QtQuick
import Plumeo

// The rounded toggle switch, at 0.8 of its natural size. It keeps nothing: toggling
// reports the new value and the owner sets it.
Item {
    id: root

    property bool value: false

    signal changed(bool value)

    implicitWidth: 51 * 0.8
    implicitHeight: 31 * 0.8
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.focusable: true
    Accessible.checkable: true
    Accessible.checked: root.value
    Accessible.onPressAction: root.changed(!root.value)
    Accessible.onToggleAction: root.changed(!root.value)
    Keys.onPressed: (event) => { if (KeyActivation.activates(event)) root.changed(!root.value) }

    Rectangle {
        id: track
        objectName: "appSwitchTrack"
        anchors.fill: parent
        radius: height / 2
        color: root.value ? Theme.accentStrong : Theme.outline
        Behavior on color { ColorAnimation { duration: 150 } }

        Rectangle {
            objectName: "appSwitchKnob"
            width: track.height - 4
            height: width
            radius: width / 2
            y: 2
            x: root.value ? track.width - width - 2 : 2
            color: Theme.surface
            border.width: 0.5
            border.color: Theme.hairline
            Behavior on x { NumberAnimation { duration: 150 } }
        }
    }

    MouseArea {
        objectName: "appSwitchTapArea"
        anchors.fill: parent
        onClicked: root.changed(!root.value)
    }

    FocusRing {
        ringRadius: height / 2
    }
}
