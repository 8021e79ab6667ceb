import QtQuick
import Plumeo

// One service line: the service search while it has none; else the name, duration,
// staff member, request label and bin.
Column {
    id: root
    objectName: "serviceLine" + (line ? line.index : 0)

    property CreateAppointmentCubit cubit: null
    property var line: null
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    spacing: 10

    // Without a service.
    Column {
        visible: root.line !== null && !root.line.hasService
        width: root.width
        spacing: 6
        Column {
            visible: root.cubit !== null && root.cubit.isLoadingService
            width: parent.width
            spacing: 4
            Text { text: "Services are loading..."; font: AppTextStyles.poppinsW400(14); color: Theme.textMuted }
            Rectangle { width: parent.width; height: 2; color: Theme.accent }
        }
        Column {
            visible: root.cubit !== null && !root.cubit.isLoadingService && root.line !== null
                     && !(root.cubit.servicesRevision, root.cubit.lineHasServices(root.line.index)) && root.cubit.lines.length > 0
            width: parent.width
            spacing: 4
            Text {
                objectName: "noServiceText"
                width: parent.width
                wrapMode: Text.Wrap
                text: (root.line ? root.line.staffName : "") + " doesn’t provide any service."
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW400(14)
                color: Theme.dangerText
            }
            Text {
                objectName: "assignServiceLink"
                text: "Please assign the service"
                font.family: "Poppins"
                font.pixelSize: 14
                font.underline: true
                color: Theme.accentStrong
                TapHandler { onTapped: root.cubit.assignServices(root.line.index) }
            }
        }
        Rectangle {
            objectName: "chooseServiceField"
            visible: root.cubit !== null && !root.cubit.isLoadingService && root.line !== null
                     && (root.cubit.servicesRevision, root.cubit.lineHasServices(root.line.index)) && root.cubit.lines.length > 0
            width: parent.width
            height: 48
            radius: 8
            color: Theme.fillLight
            Accessible.role: Accessible.Button
            Accessible.name: "Choose a service"
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: "Choose a service"
                font: AppTextStyles.poppinsW400(15)
                color: Theme.textMuted
            }
            AppImage {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                asset: "assets/icons/ic_chevron_right.svg"
                imageWidth: 18
                imageHeight: 18
            }
            TapHandler { onTapped: root.cubit.pickService(root.line.index) }
        }
    }

    // With a service.
    Row {
        visible: root.line !== null && root.line.hasService
        width: root.width
        height: 40
        spacing: 8
        Text {
            objectName: "lineServiceName"
            width: parent.width - 128
            anchors.verticalCenter: parent.verticalCenter
            text: root.line ? root.line.serviceName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: AppTextStyles.poppinsW500(16)
            color: Theme.text
        }
        Item {
            width: 120
            height: 40
            AppDropdownButton {
                objectName: "lineDuration"
                anchors.fill: parent
                horizontalPadding: 8
                enabled: root.tablet
                isMinutes: true
                hintText: root.line ? String(root.line.time) : ""
                items: root.cubit && root.line ? root.cubit.durationChoices(root.line.index) : []
                selectedValue: root.line ? root.line.time : undefined
                onChanged: (minutes) => root.cubit.onChangedProductTime(minutes, root.line.index)
            }
            TapHandler {
                enabled: !root.tablet
                onTapped: root.cubit.pickDuration(root.line.index)
            }
        }
    }
    Row {
        visible: root.line !== null && root.line.hasService
        width: root.width
        height: 40
        spacing: 8
        Item {
            objectName: "lineStaff"
            width: parent.width - 120 - 30 - 16
            height: 40
            Accessible.role: Accessible.Button
            Accessible.name: "Select a staff"
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Rectangle {
                    width: 27
                    height: 27
                    radius: 13.5
                    color: Theme.accentTint
                    AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_person.svg"; imageWidth: 20; imageHeight: 20; tint: Theme.accentStrong }
                }
                Text {
                    objectName: "lineStaffName"
                    width: parent.parent.width - 35
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.line ? root.line.staffName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: AppTextStyles.poppinsW400(16)
                    color: Theme.text
                }
            }
            TapHandler { onTapped: root.cubit.pickStaff(root.line.index) }
        }
        AppDropdownButton {
            objectName: "lineLabel"
            width: 120
            height: 40
            // "Requested" fits beside the chevron in the 120-px column.
            horizontalPadding: 4
            enabled: root.cubit !== null && root.cubit.canChangeLabel()
            hintText: "None"
            items: root.cubit ? root.cubit.labels : []
            selectedValue: root.line ? root.line.label : undefined
            onChanged: (label) => root.cubit.changeLabel(root.line.index, label)
        }
        AppImage {
            objectName: "lineRemove"
            anchors.verticalCenter: parent.verticalCenter
            asset: "assets/icons/ic_bin.svg"
            imageWidth: 22
            imageHeight: 22
            Accessible.role: Accessible.Button
            Accessible.name: "Remove service"
            TapHandler { onTapped: root.cubit.remove(root.line.index) }
        }
    }

    Rectangle { width: root.width; height: 1; color: Theme.divider }
}
