import QtQuick
import Plumeo

// The round selection mark. A tap (only while enabled) flips its own value and reports
// it; once the owner has answered the report, the owner's value holds again, so an
// owner that does not take the new value sets the mark back. A new value from the
// owner is taken at once.
Item {
    id: root

    // The owner's value.
    property bool value: false
    property real size: 20
    // The value shown.
    property bool selected: value

    signal changed(bool value)

    function toggle() {
        root.selected = !root.selected
        root.changed(root.selected)
        Qt.callLater(root.fallBackToOwner)
    }

    width: size
    height: size
    activeFocusOnTab: root.enabled

    Accessible.role: Accessible.CheckBox
    Accessible.focusable: true
    Accessible.checkable: true
    Accessible.checked: root.selected
    Accessible.onPressAction: if (root.enabled) root.toggle()
    Accessible.onToggleAction: if (root.enabled) root.toggle()
    Keys.onPressed: (event) => { if (KeyActivation.activates(event)) root.toggle() }

    onValueChanged: selected = value

    function fallBackToOwner() {
        if (selected !== value)
            selected = value
    }

    Rectangle {
        objectName: "selectWidgetRing"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        // The empty ring is two pixels wide: a one-pixel circle is all anti-aliased edge
        // and shows lighter than its colour.
        border.width: root.selected ? 1 : 2
        border.color: root.selected ? Theme.accentStrong : Theme.outline

        Rectangle {
            objectName: "selectWidgetDot"
            anchors.fill: parent
            anchors.margins: 2
            radius: width / 2
            color: Theme.accentStrong
            visible: root.selected
        }
    }

    MouseArea {
        objectName: "selectWidgetTapArea"
        anchors.fill: parent
        enabled: root.enabled
        onClicked: root.toggle()
    }

    FocusRing {
        ringRadius: root.width / 2
    }
}
