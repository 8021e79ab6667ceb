import QtQuick
import QtWebView
import Plumeo

// The page at `url` in a bottom sheet, in an embedded web view that takes every gesture
// starting inside it; a round control closes the sheet.
Item {
    id: root
    objectName: "myWebViewWidget"

    property var request: null
    property string url: ""
    readonly property url pageUrl: address.checked(root.url)
    readonly property alias loadProgress: page.loadProgress
    readonly property alias title: page.title

    implicitWidth: Window.width
    implicitHeight: Window.height * 0.85

    WebPageAddress { id: address }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        radius: 12
    }

    WebView {
        id: page
        objectName: "myWebViewPage"
        anchors.fill: parent
        anchors.topMargin: 12
        visible: root.pageUrl.toString() !== ""
        url: root.pageUrl
    }

    Text {
        objectName: "myWebViewRefused"
        visible: !page.visible
        anchors.centerIn: parent
        width: parent.width - 64
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "This page cannot be shown."
        font: AppTextStyles.poppinsW500(16)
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
        color: Theme.fillLight
        AppImage {
            anchors.centerIn: parent
            asset: "assets/icons/ic_close.svg"
            imageWidth: 16
            imageHeight: 16
            tint: Theme.icon
        }
        TapTarget {
            name: "Close"
            ringRadius: 12
            onTapped: if (root.request) root.request.close()
        }
    }
}
