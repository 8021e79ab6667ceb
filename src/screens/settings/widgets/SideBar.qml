import QtQuick
import Plumeo

// The white left panel of the tablet list pages: the given column with padding 20, at
// most 250 wide and as high as its parent.
Rectangle {
    id: root
    objectName: "sideBar"

    default property alias column: body.data
    property real padding: 20

    width: parent ? Math.min(250, parent.width) : 250
    height: parent ? parent.height : 0
    color: Theme.surface

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
