import QtQuick
import Plumeo

// Asks before a category is deleted: closes with true for "Ok", false for "Cancel".
Rectangle {
    id: root
    objectName: "deleteCategoryDialog"
    property var request: null
    width: 350
    height: 200
    radius: 16
    color: Theme.surface

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16
        Text { text: "Delete"; font: AppTextStyles.poppinsW600(20); anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: "Are you sure you want to delete the category?"
            font: AppTextStyles.poppinsW400(14)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            AppButton {
                objectName: "deleteCategoryCancel"
                width: 120; height: 44; radius: 22; centered: true
                color: Theme.surface; borderColor: Theme.border; borderWidth: 1
                text: "Cancel"; textColor: Theme.text
                onTapped: if (root.request) root.request.close(false)
            }
            AppButton {
                objectName: "deleteCategoryOk"
                width: 120; height: 44; radius: 22; centered: true
                color: Theme.accentDisabled
                text: "Ok"
                onTapped: if (root.request) root.request.close(true)
            }
        }
    }
}
