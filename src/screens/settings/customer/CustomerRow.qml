import QtQuick
import Plumeo

// One row of the customer list: avatar, name and phone with the search text highlighted.
Item {
    id: row
    required property int index
    required property string name
    required property string phone
    property string query: ""
    signal tapped(int row)

    objectName: "customerRow" + index
    height: 68
    Accessible.name: name
    Accessible.role: Accessible.Button

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: rowTap.pressed ? 0.06 : 0
    }

    Rectangle {
        id: avatar
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: "#F1F2F6"
        AppImage {
            anchors.centerIn: parent
            asset: "assets/icons/ic_person.svg"
            imageWidth: 22
            imageHeight: 22
        }
    }

    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        clip: true

        HightLightText {
            objectName: "customerRowName"
            text: row.name
            query: row.query
            fontSize: 15
        }
        HightLightText {
            objectName: "customerRowPhone"
            text: row.phone
            query: row.query
            phone: true
            fontSize: 13
            color: "#6B6B6B"
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        height: 1
        color: "#F1F2F6"
    }

    MouseArea {
        id: rowTap
        anchors.fill: parent
        onClicked: row.tapped(row.index)
    }
}
