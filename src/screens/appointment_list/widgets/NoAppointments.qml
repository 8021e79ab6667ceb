import QtQuick
import Plumeo

// The empty calendar: nobody to show on the selected day, with the link to the business
// hours.
Rectangle {
    id: root
    objectName: "noAppointments"
    signal changeSchedules()
    color: Theme.fillLight
    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 4
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Nobody to show here"
            font.pixelSize: 15
            color: Theme.textMuted
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            Text {
                text: "Choose a different view or "
                font.pixelSize: 13
                color: Theme.textMuted
            }
            Text {
                objectName: "changeWorkSchedules"
                text: "change work schedules"
                font.pixelSize: 13
                font.underline: true
                color: Theme.textMuted
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.changeSchedules()
                }
                Accessible.role: Accessible.Link
                Accessible.name: text
            }
        }
    }
}
