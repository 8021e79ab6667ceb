import QtQuick
import Plumeo

// The page at `url` in a bottom sheet. This build has no embedded browser, so the sheet
// offers the page in the system's browser, and opens it there once when it appears.
Item {
    id: root
    objectName: "myWebViewWidget"

    property var request: null
    property string url: ""

    implicitWidth: Window.width
    implicitHeight: Window.height * 0.85

    Component.onCompleted: opener.open(root.url)

    WebPageOpener { id: opener }

    Rectangle {
        anchors.fill: parent
        color: "white"
        radius: 12
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 16
        Text {
            objectName: "myWebViewMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "The page opens in your browser."
            font: AppTextStyles.poppinsW500(16)
        }
        Text {
            objectName: "myWebViewLink"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: root.url
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW400(14)
            color: "#1DA1F2"
            TapHandler { onTapped: opener.open(root.url) }
        }
    }

    // The close control.
    Rectangle {
        objectName: "myWebViewClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        width: 24
        height: 24
        radius: 12
        color: "#F6F6F6"
        AppImage {
            anchors.centerIn: parent
            asset: "assets/icons/ic_close.svg"
            imageWidth: 16
            imageHeight: 16
            tint: "#000000"
        }
        TapHandler { onTapped: if (root.request) root.request.close() }
    }
}
