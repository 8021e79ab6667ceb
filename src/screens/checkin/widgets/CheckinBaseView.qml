import QtQuick
import Plumeo

// The frame of every kiosk detail step: a white page with the title bar on top and the
// body below. A tap outside a field takes the keyboard focus away; a given Skip action
// shows "Skip" at the bar's right end.
Rectangle {
    id: root

    property string title: ""
    property string leadingIcon: "assets/icons/ic_close.svg"
    property var closeAction: null
    property var skipAction: null
    default property alias body: content.data

    color: Theme.surface

    MouseArea {
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    CheckinAppBar {
        id: bar
        anchors.top: parent.top
        title: root.title
        leadingIcon: root.leadingIcon
        closeAction: root.closeAction

        Item {
            objectName: "checkinSkip"
            visible: root.skipAction !== null
            width: skipText.implicitWidth + 24
            height: 64
            Accessible.role: Accessible.Button
            Accessible.name: "Skip"
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: Theme.shadow
                visible: skipArea.pressed
            }
            Text {
                id: skipText
                anchors.centerIn: parent
                text: "Skip"
                font: AppTextStyles.poppinsW500(30)
                color: Theme.textMuted
            }
            MouseArea {
                id: skipArea
                anchors.fill: parent
                onClicked: if (root.skipAction) root.skipAction()
            }
        }
    }

    Item {
        id: content
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
