import QtQuick
import Plumeo

// One photo of the album or upload grid: the picture filling the cell, a round bin
// button at its top right, and a white veil while an upload or order save runs.
Item {
    id: cell

    // A public address (album) or a local file path (upload page).
    property string source: ""
    property bool local: false
    property bool busy: false

    signal removeTapped()

    AppInternetImage {
        visible: !cell.local
        anchors.fill: parent
        url: cell.local ? "" : cell.source
        radius: 8
    }
    Image {
        visible: cell.local
        anchors.fill: parent
        source: cell.local ? "file://" + cell.source : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        clip: true
    }
    Rectangle {
        objectName: "photoRemove"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        width: 32
        height: 32
        radius: 16
        color: Theme.scrimStrong
        Accessible.role: Accessible.Button
        Accessible.name: "Delete photo"
        AppImage {
            anchors.centerIn: parent
            asset: "assets/icons/ic_bin.svg"
            imageWidth: 18
            imageHeight: 18
            tint: Theme.onAccent
        }
        MouseArea {
            anchors.fill: parent
            onClicked: cell.removeTapped()
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: cell.busy
        color: Theme.surface
        opacity: 0.6
    }
}
