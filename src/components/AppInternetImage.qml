import QtQuick
import Plumeo

// A picture from the network through the image cache, covering its box with rounded
// corners. Empty while loading; without an address or when it cannot be shown, the error
// view, or the default person picture when none is given.
Item {
    id: root
    objectName: "appInternetImage"

    property string url: ""
    property real radius: 0
    property Component errorView: null

    readonly property bool failed: picture.status === NetworkImageItem.Error

    implicitWidth: 40
    implicitHeight: 40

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
        active: root.failed
        sourceComponent: root.errorView !== null ? root.errorView : defaultPicture
    }

    Component {
        id: defaultPicture
        Item {
            AvatarDefault {
                anchors.centerIn: parent
                imageWidth: Math.min(50, parent.width, parent.height)
                imageHeight: imageWidth
                sourceSize.width: imageWidth * Screen.devicePixelRatio
            }
        }
    }
}
