import QtQuick
import Plumeo

// The thin grey line between settings sections, 8 pixels above and below.
Item {
    implicitWidth: 300
    implicitHeight: 17
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: Theme.fill
    }
}
