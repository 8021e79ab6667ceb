import QtQuick
import Plumeo

// The ring drawn around a control that has the focus from the keyboard, 3 outside its
// edges where nothing cuts it (closer in at the window's edge or a clipping parent). A
// focus given by a tap, or moved into a page as it opens, draws no ring.
Rectangle {
    id: ring
    property real ringRadius: 8
    // The control's focus came from the keyboard.
    readonly property bool keyboardFocused: watch.visualFocus

    anchors.fill: parent
    anchors.leftMargin: watch.leftMargin
    anchors.topMargin: watch.topMargin
    anchors.rightMargin: watch.rightMargin
    anchors.bottomMargin: watch.bottomMargin
    radius: Math.max(0, ringRadius - Math.min(watch.leftMargin, watch.topMargin))
    color: "transparent"
    border.width: 2
    border.color: Theme.accentStrong
    visible: watch.visualFocus

    KeyboardFocus {
        id: watch
        target: ring.parent
    }
}
