import QtQuick
import Plumeo

// A round avatar: the picture at the address, else the fallback view, else a white
// person icon. No initials: owners that want them pass them as the fallback.
Rectangle {
    id: root
    objectName: "appAvatar"

    property real size: 40
    property string avatar: ""
    property Component fallback: null
    property color backgroundColor: Theme.outline

    readonly property bool hasPicture: avatar.length > 0

    width: size
    height: size
    radius: size / 2
    color: backgroundColor

    AppInternetImage {
        objectName: "appAvatarPicture"
        visible: root.hasPicture
        anchors.fill: parent
        url: root.hasPicture ? root.avatar : ""
        radius: root.size / 2
    }

    Loader {
        objectName: "appAvatarFallback"
        anchors.centerIn: parent
        active: !root.hasPicture && root.fallback !== null
        sourceComponent: root.fallback
    }

    AppImage {
        objectName: "appAvatarPerson"
        visible: !root.hasPicture && root.fallback === null
        anchors.centerIn: parent
        asset: "assets/icons/ic_user.svg"
        imageWidth: root.size * 0.6
        imageHeight: root.size * 0.6
        tint: Theme.onAccent
    }
}
