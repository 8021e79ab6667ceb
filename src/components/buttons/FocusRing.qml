import QtQuick
import Plumeo

// The ring drawn around a control that has the keyboard focus, 3 outside its edges.
Rectangle {
    property real ringRadius: 8

    anchors.fill: parent
    anchors.margins: -3
    radius: ringRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
    visible: false
}
