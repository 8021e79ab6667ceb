import QtQuick
import Plumeo

// The alert: title, message and its buttons (the confirming one first); closes through
// the buttons, with "ok" or "cancel". Return is the confirming button.
Rectangle {
    id: root
    objectName: "okDialog"

    property var request: null
    property string title: "Notice"
    property string message: ""
    property string okText: "Ok"
    property color okColor: Theme.dialogAction
    property bool showCancel: false
    property string cancelText: "Cancel"

    function handleReturn() {
        if (root.request)
            root.request.close("ok")
        return true
    }

    width: 270
    height: content.height + buttons.height
    radius: 14
    color: Theme.fillLight

    Column {
        id: content
        width: parent.width
        topPadding: 19
        bottomPadding: 19
        leftPadding: 16
        rightPadding: 16
        spacing: 4

        Text {
            objectName: "okDialogTitle"
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.title
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW600(17)
            color: Theme.text
        }
        Text {
            objectName: "okDialogMessage"
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW400(13)
            color: Theme.text
        }
    }

    Column {
        id: buttons
        anchors.top: content.bottom
        width: parent.width

        Rectangle { width: parent.width; height: 1; color: Theme.border }
        Item {
            objectName: "okDialogOk"
            width: parent.width
            height: 44
            Text {
                anchors.centerIn: parent
                text: root.okText
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW600(17)
                color: root.okColor
                Accessible.ignored: true
            }
            // A mouse area takes the press, so that the tap ends here and reaches nothing
            // beneath the dialog as the dialog closes.
            MouseArea { anchors.fill: parent; onClicked: if (root.request) root.request.close("ok") }
            TapTarget {
                name: root.okText
                handlesPointer: false
                ringRadius: 0
                onTapped: if (root.request) root.request.close("ok")
            }
        }
        Rectangle { visible: root.showCancel; width: parent.width; height: 1; color: Theme.border }
        Item {
            objectName: "okDialogCancel"
            visible: root.showCancel
            width: parent.width
            height: 44
            Text {
                anchors.centerIn: parent
                text: root.cancelText
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW400(17)
                color: Theme.textMuted
                Accessible.ignored: true
            }
            MouseArea { anchors.fill: parent; onClicked: if (root.request) root.request.close("cancel") }
            TapTarget {
                name: root.cancelText
                handlesPointer: false
                ringRadius: 0
                onTapped: if (root.request) root.request.close("cancel")
            }
        }
    }
}
