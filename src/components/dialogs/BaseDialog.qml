import QtQuick
import Plumeo

// The bottom-sheet frame: a white panel as tall as the window less 50, rounded on top,
// with a header (back chevron unless hideBack, the title, a close cross) over the body.
// The chevron and the cross close the sheet (or the current page) without a result.
Item {
    id: root
    objectName: "baseDialog"

    property string title: ""
    property bool hideBack: false
    default property alias child: body.data
    property var request: null

    function closeRoute() {
        if (request)
            request.close()
        else
            AppRoute.pop()
    }
    // Escape presses the close cross.
    function handleEscape() {
        root.closeRoute()
        return true
    }

    anchors.fill: parent

    Rectangle {
        id: panel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(0, root.height - 50)
        radius: 15
        color: Theme.surface

        // Square bottom corners: only the top is rounded.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: Theme.surface
        }

        Item {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 56

            Item {
                id: back
                objectName: "baseDialogBack"
                visible: !root.hideBack
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_chevron_left.svg"
                    imageWidth: 28
                    imageHeight: 28
                    tint: Theme.icon
                }
                TapTarget {
                    name: "Back"
                    ringRadius: 20
                    onTapped: root.closeRoute()
                }
            }
            Text {
                objectName: "baseDialogTitle"
                anchors.left: root.hideBack ? parent.left : back.right
                anchors.leftMargin: root.hideBack ? 16 : 4
                anchors.right: closeCross.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: root.title
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW500(16)
                color: Theme.text
            }
            Item {
                id: closeCross
                objectName: "baseDialogClose"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_close.svg"
                    imageWidth: 24
                    imageHeight: 24
                    tint: Theme.icon
                }
                TapTarget {
                    name: "Close"
                    ringRadius: 20
                    onTapped: root.closeRoute()
                }
            }
        }

        Item {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
        }
    }
}
