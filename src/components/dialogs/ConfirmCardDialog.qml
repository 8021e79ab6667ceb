import QtQuick
import Plumeo

// A white confirmation card: heading, question, an optional warning, and the buttons
// "Cancel" (closes with false) and the confirming one (closes with true).
Rectangle {
    id: root
    objectName: "confirmCardDialog"

    property var request: null
    property string heading: ""
    property string question: ""
    property string warning: ""
    property string confirmText: ""
    property int cardWidth: 500
    property int cardHeight: 280

    width: cardWidth
    height: cardHeight
    radius: 12
    color: Theme.surface

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        spacing: 12

        Text {
            objectName: "confirmHeading"
            width: parent.width
            wrapMode: Text.Wrap
            text: root.heading
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW600(18)
            color: Theme.text
        }
        Text {
            objectName: "confirmQuestion"
            width: parent.width
            wrapMode: Text.Wrap
            text: root.question
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW500(14)
            color: Theme.text
        }
        Text {
            objectName: "confirmWarning"
            visible: root.warning.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: root.warning
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW400(14)
            color: Theme.textSubtle
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        DialogButton {
            objectName: "confirmCancel"
            text: "Cancel"
            onTapped: if (root.request) root.request.close(false)
        }
        DialogButton {
            objectName: "confirmOk"
            text: root.confirmText
            isActive: true
            onTapped: if (root.request) root.request.close(true)
        }
    }
}
