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
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.focusable: true
    Accessible.checkable: true
    Accessible.checked: root.value
    Accessible.onPressAction: root.changed(!root.value)
    Accessible.onToggleAction: root.changed(!root.value)
    Keys.onPressed: (event) => { if (KeyActivation.activates(event)) root.changed(!root.value) }

    Rectangle {
        objectName: "customCheckboxBox"
        anchors.fill: parent
        radius: 4
        color: root.value ? Theme.accentStrong : Theme.outline
        border.width: 2
        border.color: root.value ? Theme.accentStrong : "transparent"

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

    FocusRing {
        ringRadius: 4
    }
}
