import QtQuick

// One staff member's cell of the grid header.
Item {
    id: cell
    property string name
    property string staffId
    property string avatar
    height: 40

    Rectangle {
        anchors.fill: parent
        color: "white"
        border.color: "#DDDDDD"
        border.width: 0
        Rectangle { width: 1; height: parent.height; color: "#DDDDDD" }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#DDDDDD" }
        Text {
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            text: cell.name
            font.pixelSize: 13
            font.weight: Font.Medium
            color: "#433B54"
            elide: Text.ElideRight
        }
    }
}
