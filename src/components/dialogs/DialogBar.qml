import QtQuick
import Plumeo

// The 56-high header of the selection dialog: a close cross on the left, the title
// centred, a line below. Blue on phones, white on tablets.
Rectangle {
    id: root
    objectName: "dialogBar"

    property string title: ""
    // The dialog this bar closes; without one the current page closes.
    property var request: null
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    implicitWidth: 400
    implicitHeight: 56
    color: tablet ? Theme.surface : Theme.accentStrong

    Item {
        id: close
        objectName: "dialogBarClose"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        AppImage {
            anchors.centerIn: parent
            asset: "assets/icons/ic_close.svg"
            imageWidth: 24
            imageHeight: 24
            tint: root.tablet ? Theme.icon : Theme.onAccent
        }
        TapTarget {
            name: "Close"
            ringRadius: 20
            onTapped: root.request ? root.request.close() : AppRoute.pop()
        }
    }

    Text {
        objectName: "dialogBarTitle"
        anchors.centerIn: parent
        width: parent.width - 2 * (close.width + 16)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.title
        textFormat: Text.PlainText
        font: AppTextStyles.poppinsW500(16)
        color: root.tablet ? Theme.text : Theme.onAccent
    }

    // Keeps the title centred against the cross.
    Item {
        anchors.right: parent.right
        anchors.rightMargin: 8
        width: 30
        height: 30
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.border
    }
}
