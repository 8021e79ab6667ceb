import QtQuick
import Plumeo

// A day's count badge; nothing for an empty text.
Rectangle {
    id: badge
    property string text: ""
    visible: text.length > 0
    width: 24
    height: 24
    radius: 12
    color: Theme.danger
    Text {
        anchors.centerIn: parent
        text: badge.text
        color: Theme.onAccent
        font.pixelSize: badge.text.length > 2 ? 8 : 10
        font.weight: Font.DemiBold
    }
}
