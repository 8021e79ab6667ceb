import QtQuick
import Plumeo

// "Delete": the question before a time off is deleted; "Ok" closes with true, "Cancel"
// with false.
Rectangle {
    id: root
    objectName: "timeOffDeleteDialog"

    property var request: null
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    width: 350
    height: 200
    radius: 12
    color: Theme.surface

    MouseArea { anchors.fill: parent }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        spacing: 16
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Delete"
            font: AppTextStyles.poppinsW600(20)
            color: Theme.text
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Are you sure you want to delete the time-off?"
            font: AppTextStyles.poppinsW400(16)
            color: Theme.text
        }
        Item {
            width: parent.width
            height: 44
            Rectangle {
                objectName: "timeOffDeleteCancel"
                anchors.left: parent.left
                width: root.tablet ? 150 : 100
                height: 44
                radius: 12
                border.color: Theme.outline
                Accessible.role: Accessible.Button
                Accessible.name: "Cancel"
                Text { anchors.centerIn: parent; text: "Cancel"; font: AppTextStyles.poppinsW500(16); color: Theme.text }
                MouseArea { anchors.fill: parent; onClicked: if (root.request) root.request.close(false) }
            }
            Rectangle {
                objectName: "timeOffDeleteOk"
                anchors.right: parent.right
                width: root.tablet ? 150 : 100
                height: 44
                radius: 12
                color: Theme.secondaryAccent
                Accessible.role: Accessible.Button
                Accessible.name: "Ok"
                Text { anchors.centerIn: parent; text: "Ok"; font: AppTextStyles.poppinsW500(16); color: Theme.onAccent }
                MouseArea { anchors.fill: parent; onClicked: if (root.request) root.request.close(true) }
            }
        }
    }
}
