import QtQuick
import Plumeo

// A new staff member: on a phone the page of "/enterNewStaff" (app bar with "Create",
// enabled by the first change); on a tablet the pane beside the staff list, the form with
// its own Cancel and Save (finished() when saved).
Rectangle {
    id: page
    objectName: "enterNewStaff"
    color: route ? Theme.background : Theme.surface

    // Set on a phone: the route, whose holder is the form.
    property var route
    signal finished()

    EnterStaffInfoHolder { id: paneHolder }
    Component.onCompleted: if (!route) paneHolder.makeNew()
    readonly property EnterStaffInfoCubit cubit: route ? route.holder : paneHolder.cubit

    ActiveButtonListener { id: action }

    MyAppBar {
        id: bar
        visible: page.route !== undefined && page.route !== null
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: visible ? 56 : 0
        title: "New Staff Member"
        bottomLine: true
        Text {
            objectName: "enterNewStaffCreate"
            text: "Create"
            height: 56
            leftPadding: 12
            rightPadding: 16
            verticalAlignment: Text.AlignVCenter
            font: AppTextStyles.poppinsW600(16)
            color: action.active ? Theme.accentStrong : Theme.textDisabled
            Accessible.role: Accessible.Button
            Accessible.name: "Create"
            MouseArea {
                anchors.fill: parent
                enabled: action.active && page.cubit !== null && !page.cubit.saving
                onClicked: page.cubit.createPressed()
            }
        }
    }

    Text {
        id: paneTitle
        visible: !bar.visible
        x: (parent.width - FormWidth.of(parent.width - 40)) / 2
        y: 20
        height: visible ? implicitHeight : 0
        text: "New Staff Member"
        font: AppTextStyles.poppinsW600(22)
        color: Theme.text
    }

    EnterStaffInfo {
        anchors.top: bar.visible ? bar.bottom : paneTitle.bottom
        anchors.topMargin: bar.visible ? 0 : 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        cubit: page.cubit
        showButtons: !bar.visible
        hasDoneStep: true
        onFinished: page.finished()
    }
}
