import QtQuick
import Plumeo

// The blocked-time form: start date and time, length, note, delete (when editing) and
// save. The route, the sheet or the side panel hands it its controller.
Rectangle {
    id: page
    objectName: "createBlockTimeScreen"
    color: Theme.surface

    property var route
    property CreateBlockTimeController controller: route ? route.holder : null
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    Connections {
        target: page.controller
        function onCloseRequested() {
            if (MyApp.navigator)
                MyApp.navigator.closeSheet()
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { page.forceActiveFocus(); mouse.accepted = false }
    }

    AppHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 80
        title: page.controller ? page.controller.title : ""
        onCancel: page.controller.cancel()
    }

    Flickable {
        id: scroll
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: save.top
        anchors.bottomMargin: 8
        contentHeight: body.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: 16
            y: 12
            width: scroll.width - 32
            spacing: 12

            Row {
                width: parent.width
                height: 65
                DateButton {
                    objectName: "blockDate"
                    width: parent.width / 2
                    height: parent.height
                    date: page.controller ? page.controller.startDate : undefined
                    fontSize: 16
                    onChanged: (picked) => page.controller.onChangedDate(picked)
                }
                TimeButton {
                    objectName: "blockTime"
                    width: parent.width / 2
                    height: parent.height
                    text: page.controller ? page.controller.timeText : ""
                    selected: page.controller ? page.controller.selectedTime : undefined
                    disable: !page.controller || page.controller.startDate === undefined
                    step: 0.25
                    fontSize: 16
                    onChanged: (hour, minute) => page.controller.timePicked(hour, minute)
                }
            }

            Item {
                width: parent.width
                height: 48
                AppDropdownButton {
                    objectName: "blockLength"
                    anchors.fill: parent
                    enabled: page.tablet
                    isMinutes: true
                    hintText: "Select item"
                    items: page.controller ? page.controller.lengthChoices : []
                    selectedValue: page.controller ? page.controller.length : undefined
                    decoration: Rectangle { radius: 8; color: Theme.fillLight }
                    onChanged: (minutes) => page.controller.chooseLength(minutes)
                }
                TapHandler {
                    enabled: !page.tablet
                    onTapped: page.controller.pickLength()
                }
            }

            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            Text { text: "Add note"; font: AppTextStyles.poppinsW400(14); color: Theme.textMuted }
            AppFormField {
                objectName: "blockNote"
                width: parent.width
                maximumLines: 5
                hintText: "Type a note"
                text: page.controller ? page.controller.note : ""
                onEdited: (text) => page.controller.note = text
            }

            Rectangle {
                objectName: "blockDelete"
                visible: page.controller !== null && page.controller.isEdit
                width: parent.width
                height: 48
                radius: 8
                color: Theme.surface
                border.color: Theme.danger
                Accessible.role: Accessible.Button
                Accessible.name: "Delete block time"
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    AppImage { asset: "assets/icons/ic_bin.svg"; imageWidth: 18; imageHeight: 18; tint: Theme.danger; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: "Delete block time"; font: AppTextStyles.poppinsW500(15); color: Theme.dangerText; anchors.verticalCenter: parent.verticalCenter }
                }
                TapHandler { onTapped: page.controller.askDelete() }
            }
        }
    }

    AppButton {
        id: save
        objectName: "blockSave"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        height: 57
        radius: 8
        centered: true
        text: page.controller && page.controller.isEdit ? "Update block time" : "Create block time"
        busy: page.controller !== null && page.controller.busy
        disabled: page.controller === null || !page.controller.saveEnabled
        onTapped: page.controller.submit()
    }
}
