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
    // The darker red that carries white text (the failure toast's), so the count reads.
    color: Theme.toastError
    Text {
        anchors.centerIn: parent
        text: badge.text
        color: Theme.onAccent
        font.pixelSize: badge.text.length > 2 ? 8 : 10
        font.weight: Font.DemiBold
    }
}
