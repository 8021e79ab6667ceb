import QtQuick
import Plumeo

// Shows the toast that the host's queue holds, at the bottom of the window.
Item {
    id: layer
    objectName: "toastLayer"

    property QmlDialogHost host: null
    readonly property ToastQueue queue: host ? host.toasts : null

    Rectangle {
        id: toast
        objectName: "toast"
        visible: layer.queue !== null && layer.queue.showing
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, Math.max(label.implicitWidth + 32, 320))
        height: label.height + 28
        radius: 6
        color: layer.queue ? layer.queue.color : Theme.inverseFill

        Text {
            id: label
            objectName: "toastText"
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            wrapMode: Text.Wrap
            color: Theme.onAccent
            text: layer.queue ? layer.queue.text : ""
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW400(14)
        }
    }

    // Each toast is spoken as it shows.
    LiveAnnouncement {
        objectName: "toastAnnouncement"
        text: toast.visible ? label.text : ""
    }
}
