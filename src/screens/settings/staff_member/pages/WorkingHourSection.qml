import QtQuick
import Plumeo

// The working-hours section of the tablet record: one row per weekday with its switch
// and, on working days, the start and end time buttons; Cancel and Save below.
Item {
    id: root
    objectName: "workingHourSection"
    property var staff

    StaffWorkingHoursTabModel {
        id: model
        staff: root.staff
    }
    readonly property StaffWorkingHoursCubit cubit: model.cubit

    Text {
        id: title
        x: 16
        y: 12
        text: "Working Hours"
        font: AppTextStyles.poppinsW600(18)
        color: Theme.text
    }

    Column {
        id: rowsColumn
        anchors.top: title.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        Repeater {
            model: root.cubit ? root.cubit.rows : []
            Item {
                required property var modelData
                objectName: "workingDay" + modelData.day
                width: rowsColumn.width
                height: 56
                Text {
                    x: 16
                    width: 130
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    font: AppTextStyles.poppinsW500(15)
                    color: Theme.text
                }
                AppSwitchButton {
                    id: daySwitch
                    objectName: "workingSwitch" + modelData.day
                    x: 150
                    anchors.verticalCenter: parent.verticalCenter
                    value: modelData.working
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: modelData.name
                    onChanged: (value) => root.cubit.setWorking(modelData.day, value)
                }
                Row {
                    visible: modelData.working
                    anchors.left: daySwitch.right
                    anchors.leftMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    TimeButton {
                        objectName: "workingStart" + modelData.day
                        width: 140
                        text: modelData.start
                        step: 0.5
                        selected: modelData.startValue
                        onChanged: (hour, minute) => root.cubit.setStart(modelData.day, hour, minute)
                    }
                    TimeButton {
                        objectName: "workingEnd" + modelData.day
                        width: 140
                        text: modelData.end
                        step: 0.5
                        selected: modelData.endValue
                        onChanged: (hour, minute) => root.cubit.setEnd(modelData.day, hour, minute)
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 12
        AppButton {
            objectName: "workingCancel"
            visible: root.cubit !== null && root.cubit.showCancel
            width: 120
            height: 44
            radius: 22
            centered: true
            color: Theme.fill
            textColor: Theme.text
            text: "Cancel"
            onTapped: root.cubit.cancel()
        }
        AppButton {
            objectName: "workingSave"
            width: 120
            height: 44
            radius: 22
            centered: true
            text: "Save"
            onTapped: root.cubit.savePressed()
        }
    }
}
