import QtQuick
import Plumeo

// The page of "/workingHours": each weekday with its times and switch; a tap on the
// times opens the start/end picker. Save is blue while there is a change.
Rectangle {
    id: page
    objectName: "workingHoursMobilePage"
    color: Theme.background

    property var route
    readonly property StaffWorkingHoursCubit cubit: route ? route.holder : null

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Working hours"
        bottomLine: true
        Text {
            objectName: "workingHoursSave"
            text: "Save"
            height: 56
            leftPadding: 12
            rightPadding: 16
            verticalAlignment: Text.AlignVCenter
            font: AppTextStyles.poppinsW600(16)
            color: page.cubit && page.cubit.haveChange ? Theme.accentStrong : Theme.textDisabled
            Accessible.role: Accessible.Button
            Accessible.name: "Save"
            MouseArea {
                anchors.fill: parent
                onClicked: page.cubit.savePressed()
            }
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: days.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: days
            x: (parent.width - width) / 2
            y: 16
            width: FormWidth.of(parent.width - 32)
            spacing: 10
            Repeater {
                model: page.cubit ? page.cubit.rows : []
                Rectangle {
                    required property var modelData
                    objectName: "workingDay" + modelData.day
                    width: days.width
                    height: 64
                    radius: 10
                    color: Theme.surface
                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            text: modelData.name
                            font: AppTextStyles.poppinsW400(13)
                            color: Theme.textMuted
                        }
                        Text {
                            objectName: "workingTimes" + modelData.day
                            text: modelData.phoneStart + " -> " + modelData.phoneEnd
                            font: AppTextStyles.poppinsW500(15)
                            // A day off keeps its times for when it is switched on, muted.
                            color: modelData.working ? Theme.text : Theme.textMuted
                        }
                    }
                    MouseArea {
                        objectName: "workingTimesTap" + modelData.day
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.right: daySwitch.left
                        onClicked: page.cubit.pickTimes(modelData.day)
                    }
                    AppSwitchButton {
                        id: daySwitch
                        objectName: "workingSwitch" + modelData.day
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        value: modelData.working
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: modelData.name
                        onChanged: (value) => page.cubit.setWorking(modelData.day, value)
                    }
                }
            }
        }
    }
}
