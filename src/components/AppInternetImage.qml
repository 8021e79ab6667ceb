import QtQuick
import Plumeo

// A picture from the network through the image cache, covering its box with rounded
// corners. Empty while loading; the error view (or nothing) when it cannot be shown.
Item {
    id: root
    objectName: "appInternetImage"

    property string url: ""
    property real radius: 0
    property Component errorView: null

    readonly property bool failed: picture.status === NetworkImageItem.Error

    implicitWidth: failed && errorView === null ? 0 : 40
    implicitHeight: failed && errorView === null ? 0 : 40

    NetworkImageItem {
        id: picture
        objectName: "appInternetImagePicture"
        anchors.fill: parent
        source: root.url
        radius: root.radius
        visible: status === NetworkImageItem.Ready
    }

    Loader {
        objectName: "appInternetImageError"
        anchors.fill: parent
        active: root.failed && root.errorView !== null
        sourceComponent: root.errorView
    }
}
