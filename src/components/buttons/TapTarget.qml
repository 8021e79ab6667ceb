import QtQuick
import Plumeo

// Makes the item it fills a control for the keyboard and assistive technology as well as
// for the pointer: it sits in the Tab chain, shows the focus ring while focused, and a
// tap, Space, Return or the accessible press (or toggle) action all report tapped().
// The role, name and states are what assistive technology reads for the control.
// The pointer area is at least minimumSize square, centred on the drawing, so a small
// glyph or icon still takes a finger's tap.
Item {
    id: root

    property string name: ""
    property string description: ""
    property int role: Accessible.Button
    property bool checkable: false
    property bool checked: false
    property bool selected: false
    // False leaves the control in the Tab chain but makes it do nothing.
    property bool active: true
    property real ringRadius: 8
    // False where the owner already takes the pointer (a grid's own gesture area).
    property bool handlesPointer: true
    property real minimumSize: 40
    // The focus came from the keyboard: the ring shows.
    readonly property alias keyboardFocused: ring.keyboardFocused

    signal tapped()

    function activate() {
        if (root.active)
            root.tapped()
    }

    anchors.fill: parent
    activeFocusOnTab: true

    Accessible.role: root.role
    Accessible.name: root.name
    Accessible.description: root.description
    Accessible.focusable: true
    Accessible.checkable: root.checkable
    Accessible.checked: root.checked
    Accessible.selected: root.selected
    Accessible.onPressAction: root.activate()
    Accessible.onToggleAction: root.activate()

    Keys.onPressed: (event) => { if (KeyActivation.activates(event)) root.activate() }

    FocusRing {
        id: ring
        ringRadius: root.ringRadius
    }

    MouseArea {
        objectName: "tapTargetArea"
        anchors.centerIn: parent
        width: Math.max(root.width, root.minimumSize)
        height: Math.max(root.height, root.minimumSize)
        enabled: root.handlesPointer
        onClicked: root.activate()
    }
}
