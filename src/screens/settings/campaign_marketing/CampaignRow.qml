import QtQuick
import Plumeo

// One campaign of the list: its name over a status dot, the status and the time.
Column {
    id: root
    objectName: "campaignRow"
    spacing: 6

    property var row: ({})

    Text {
        objectName: "campaignRowName"
        width: root.width
        text: root.row.name || ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: AppTextStyles.poppinsW500(16)
        color: Theme.textHeading
    }

    Row {
        spacing: 8
        height: 20

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: root.row.active ? Theme.success : Theme.outline
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.status || ""
            font: AppTextStyles.poppinsW400(13)
            color: Theme.textSecondary
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 14
            color: Theme.border
        }
        Text {
            objectName: "campaignRowTime"
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.time || ""
            font: AppTextStyles.poppinsW400(13)
            color: Theme.textSecondary
        }
    }
}
