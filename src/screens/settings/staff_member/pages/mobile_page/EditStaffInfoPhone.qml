import QtQuick
import Plumeo

// The page of "/staffEnterInfo": a member's details with "Save" in the app bar, enabled
// once something differs from the record.
Rectangle {
    id: page
    objectName: "editStaffInfoPhone"
    color: Theme.background

    property var route
    readonly property EnterStaffInfoCubit cubit: route ? route.holder : null
    // The record's holder, which takes the saved member.
    readonly property var record: route && route.argument ? route.argument.cubit : null

    ActiveButtonListener { id: action }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Details"
        bottomLine: true
        Text {
            objectName: "editStaffInfoSave"
            text: "Save"
            height: 56
            leftPadding: 12
            rightPadding: 16
            verticalAlignment: Text.AlignVCenter
            font: AppTextStyles.poppinsW600(16)
            color: action.active ? Theme.accentStrong : Theme.textDisabled
            Accessible.role: Accessible.Button
            Accessible.name: "Save"
            MouseArea {
                anchors.fill: parent
                enabled: action.active && page.cubit !== null && !page.cubit.saving
                onClicked: page.cubit.phoneSavePressed(page.record)
            }
        }
    }

    EnterStaffInfo {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        cubit: page.cubit
    }
}
