import QtQuick
import QtQuick.Dialogs

// The desktop's file-open dialog for pictures, opened through the dialog host: closes
// its request with the chosen file addresses, or with none when cancelled.
Item {
    id: root
    objectName: "imageFileDialog"

    property var request: null
    property bool multiple: false

    FileDialog {
        id: dialog
        objectName: "imageFileDialogPicker"
        title: root.multiple ? "Choose pictures" : "Choose a picture"
        fileMode: root.multiple ? FileDialog.OpenFiles : FileDialog.OpenFile
        nameFilters: ["Images (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.heic)"]
        onAccepted: if (root.request) root.request.close(root.multiple ? dialog.selectedFiles : [dialog.selectedFile])
        onRejected: if (root.request) root.request.close()
    }

    onRequestChanged: if (request) dialog.open()
}
