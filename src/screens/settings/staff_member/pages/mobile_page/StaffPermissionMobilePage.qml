import QtQuick
import Plumeo

// The page of "/staffPermissions": the permissions of one staff member under the
// "Permissions" bar, whose Save action is blue and enabled while there is a change.
Rectangle {
    id: page
    objectName: "staffPermissionMobilePage"
    color: Theme.surface

    property var route
    readonly property StaffPasscodeCubit cubit: route ? route.holder : null
    readonly property bool canSave: cubit !== null && cubit.haveUpdate

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Permissions"
        bottomLine: true

        Text {
            objectName: "staffPermissionSaveAction"
            text: "Save"
            rightPadding: 16
            leftPadding: 12
            height: 56
            verticalAlignment: Text.AlignVCenter
            font: AppTextStyles.poppinsW600(16)
            color: page.canSave ? Theme.accentStrong : Theme.textMuted
            Accessible.role: Accessible.Button
            Accessible.name: "Save"
            TapHandler {
                enabled: page.canSave
                onTapped: page.cubit.savePressed()
            }
        }
    }

    StaffPermissionScreen {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        cubit: page.cubit
    }
}
