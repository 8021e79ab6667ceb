import QtQuick

// The empty calendar: nobody works on the selected day.
Rectangle {
    color: "#F0F0F0"
    Column {
        anchors.centerIn: parent
        spacing: 4
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Nobody to show here"
            font.pixelSize: 15
            color: "#878787"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Choose a different view or <u>change work schedules</u>"
            textFormat: Text.StyledText
            font.pixelSize: 13
            color: "#878787"
        }
    }
}
