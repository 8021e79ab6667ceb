import QtQuick
import Plumeo

// The kiosk's title bar: the leading icon (close by default), the centred title and the
// views given for the right end. The icon runs the close action, else pops the route.
Item {
    id: root
    objectName: "checkinAppBar"

    property string title: ""
    property string leadingIcon: "assets/icons/ic_close.svg"
    property var closeAction: null
    default property alias trailing: trailingRow.data

    readonly property bool compact: KioskLayout.compact(width)

    width: parent ? parent.width : 0
    height: Math.max(80, titleText.height + 16)

    FontMetrics {
        id: fontMetrics
        font: AppTextStyles.poppinsW700(26)
    }

    Item {
        id: leading
        objectName: "checkinLeading"
        width: 64
        height: 64
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.Button
        Accessible.name: "Back"

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.accentWash
            visible: leadingArea.pressed
        }
        AppImage {
            anchors.centerIn: parent
            asset: root.leadingIcon
            imageHeight: 36
            imageWidth: 36
        }
        MouseArea {
            id: leadingArea
            anchors.fill: parent
            onClicked: root.closeAction ? root.closeAction() : AppRoute.pop()
        }
    }

    Text {
        id: titleText
        objectName: "checkinTitle"
        anchors.left: leading.right
        anchors.right: trailingRow.left
        anchors.leftMargin: 8
        // Centred on the bar; a narrow bar gives the title the room up to its right end.
        anchors.rightMargin: 8 + (root.compact ? 0 : Math.max(0, leading.width + 16 - trailingRow.width - 16))
        anchors.verticalCenter: parent.verticalCenter
        // On a narrow window the title shrinks until it fits the height of two lines.
        height: root.compact ? 2 * fontMetrics.height : implicitHeight
        text: root.title
        font: AppTextStyles.poppinsW700(38)
        fontSizeMode: root.compact ? Text.Fit : Text.FixedSize
        minimumPixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: Theme.text
        textFormat: Text.PlainText
    }

    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
