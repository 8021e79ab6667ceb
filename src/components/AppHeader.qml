import QtQuick
import Plumeo

// The header of the booking, block-time and checkout sheets: the title (with an
// optional underlined link under it) and a "CANCEL" box.
Rectangle {
    id: root
    objectName: "appHeader"

    property string title: ""
    property string linkText: ""
    property real horizontalPadding: 16
    property real verticalPadding: 0
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    signal cancel()
    signal link()

    // Escape presses "CANCEL".
    function handleEscape() {
        root.cancel()
        return true
    }

    implicitWidth: 400
    implicitHeight: 64
    color: tablet ? Theme.fillLight : Theme.accentStrong

    Column {
        anchors.left: parent.left
        anchors.leftMargin: root.horizontalPadding
        anchors.right: cancelBox.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 7

        Text {
            objectName: "appHeaderTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: AppTextStyles.poppinsW400(root.tablet ? 14 : 16)
            color: root.tablet ? Theme.text : Theme.onAccent
        }
        Text {
            objectName: "appHeaderLink"
            visible: root.linkText.length > 0
            text: root.linkText
            textFormat: Text.PlainText
            font.family: "Poppins"
            font.italic: true
            font.pixelSize: 12
            font.underline: true
            color: root.tablet ? Theme.text : Theme.onAccent
            TapTarget {
                role: Accessible.Link
                name: root.linkText
                ringRadius: 2
                onTapped: root.link()
            }
        }
    }

    Rectangle {
        id: cancelBox
        objectName: "appHeaderCancel"
        anchors.right: parent.right
        anchors.rightMargin: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 85
        height: 32
        radius: 4
        color: Theme.surface
        border.color: Theme.text
        border.width: 1

        Text {
            anchors.centerIn: parent
            text: "CANCEL"
            font: AppTextStyles.poppinsW400(14)
            color: Theme.text
        }
        TapTarget {
            name: "CANCEL"
            ringRadius: 4
            onTapped: root.cancel()
        }
    }
}
