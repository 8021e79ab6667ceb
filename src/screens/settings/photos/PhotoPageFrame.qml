import QtQuick
import Plumeo

// The album and upload pages' frame: header with back and "+", the content, and the
// "Cancel" / "Upload" row above the bottom edge.
Rectangle {
    id: frame

    property string title: ""
    property bool uploadEnabled: false
    property bool busy: false
    default property alias content: body.data

    signal backTapped()
    signal addTapped()
    signal cancelTapped()
    signal uploadTapped()

    color: Theme.surface

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: frame.title
        bottomLine: true
        backAction: function() { frame.backTapped() }

        Item {
            objectName: "photoAdd"
            width: 56
            height: 56
            Accessible.role: Accessible.Button
            Accessible.name: "Add photos"
            Text {
                anchors.centerIn: parent
                text: "+"
                font: AppTextStyles.poppinsW500(28)
                color: Theme.accentStrong
            }
            MouseArea {
                anchors.fill: parent
                onClicked: frame.addTapped()
            }
        }
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: buttons.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        readonly property real buttonWidth: Math.min((frame.width - 44) / 2, 240)

        AppButton {
            objectName: "photoCancel"
            width: buttons.buttonWidth
            height: 48
            radius: 8
            color: Theme.surface
            borderColor: Theme.accentStrong
            borderWidth: 1
            textColor: Theme.accentStrong
            centered: true
            text: "Cancel"
            onTapped: frame.cancelTapped()
        }
        AppButton {
            objectName: "photoUpload"
            width: buttons.buttonWidth
            height: 48
            radius: 8
            color: Theme.accentStrong
            disabledColor: Theme.accentDisabled
            centered: true
            text: "Upload"
            disabled: !frame.uploadEnabled
            busy: frame.busy
            onTapped: frame.uploadTapped()
        }
    }
}
