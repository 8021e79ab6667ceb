import QtQuick
import Plumeo

// The photo-source choices: "Gallery", "Camera" and, when asked, "Delete"; each closes
// the popover with its choice.
Rectangle {
    id: root
    objectName: "pickPhotoPopover"

    property var request: null
    property bool showDelete: false

    // The request, also when the popover's frame hands it over only after loading this.
    function choose(choice) {
        const frame = root.parent ? root.parent.parent : null
        const request = root.request ? root.request : (frame ? frame.request : null)
        if (request)
            request.close(choice)
    }

    color: Theme.surface
    radius: 10
    clip: true

    component ChoiceRow: Item {
        id: row
        property string label: ""
        property string icon: ""
        property string choice: ""
        width: root.width
        height: (root.height - (root.showDelete ? 2 : 1)) / (root.showDelete ? 3 : 2)
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            font: AppTextStyles.poppinsW400(14)
            color: Theme.text
        }
        AppImage {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            asset: row.icon
            imageWidth: 20
            imageHeight: 20
            tint: Theme.icon
        }
        TapHandler { onTapped: root.choose(row.choice) }
    }

    component Divider: Rectangle { width: root.width; height: 1; color: Theme.border }

    Column {
        anchors.fill: parent
        ChoiceRow { objectName: "pickPhotoGallery"; label: "Gallery"; icon: "assets/icons/ic_photo.svg"; choice: "gallery" }
        Divider {}
        ChoiceRow { objectName: "pickPhotoCamera"; label: "Camera"; icon: "assets/icons/ic_camera.svg"; choice: "camera" }
        Divider { visible: root.showDelete }
        ChoiceRow { objectName: "pickPhotoDelete"; visible: root.showDelete; label: "Delete"; icon: "assets/icons/ic_bin.svg"; choice: "delete" }
    }
}
