import QtQuick
import Plumeo

// The round picture with a pencil button that picks, uploads and reports an avatar or
// service image. changed(avatar) reports the first address (undefined for none) when
// the widget appears and whenever its list changes; the initial address is read once.
Item {
    id: root
    objectName: "pickAvatarWidget"

    property real size: 90
    property string initialAvatar: ""
    readonly property string avatar: notifier.firstPhoto
    readonly property bool hasImage: avatar.length > 0
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)
    readonly property UploadImageNotifier uploadImageNotifier: notifier

    signal changed(var avatar)

    width: 90
    height: 90

    // Reads the notifier itself: the bindings above may not have caught up yet.
    function report() {
        const first = notifier.firstPhoto
        root.changed(first !== "" ? first : undefined)
    }

    UploadImageNotifier {
        id: notifier
        onPhotosChanged: root.report()
    }

    PhotoPicker {
        id: picker
        onPicked: (files) => notifier.pick(files.length > 0 ? files[0] : "")
    }

    Component.onCompleted: {
        if (initialAvatar.length > 0)
            notifier.initData([initialAvatar])
        else
            report()
    }

    Rectangle {
        id: circle
        objectName: "pickAvatarCircle"
        anchors.fill: parent
        radius: width / 2
        color: root.hasImage ? "transparent" : Theme.accentStrong
        border.width: root.hasImage ? 1 : 0
        border.color: Theme.outline
        clip: true

        AppInternetImage {
            objectName: "pickAvatarImage"
            visible: root.hasImage
            anchors.fill: parent
            url: root.avatar
            radius: width / 2
        }
        AvatarDefault {
            objectName: "pickAvatarDefault"
            visible: !root.hasImage
            anchors.centerIn: parent
        }
    }

    Rectangle {
        id: pencil
        objectName: "pickAvatarPencil"
        readonly property real iconSize: root.tablet ? 25 : 15
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: iconSize + 8
        height: iconSize + 8
        radius: width / 2
        color: Theme.surface
        border.width: 1
        border.color: Theme.border
        AppImage {
            anchors.centerIn: parent
            asset: "assets/icons/ic_edit.svg"
            imageWidth: pencil.iconSize
            imageHeight: pencil.iconSize
            tint: Theme.textMuted
        }
        TapHandler { onTapped: picker.openGuarded(pencil, notifier.firstPhoto.length === 0) }
    }
}
