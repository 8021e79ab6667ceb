import QtQuick
import Plumeo

// "Select waiting time": one row per choice with its mark, and "Custom" minutes.
Rectangle {
    id: page
    objectName: "selectWaitingTimeScreen"
    color: Theme.surface

    property var route
    property SelectWaitingTimeController controller: route ? route.holder : null
    property bool customOpen: false
    property string customEntry: ""

    Connections {
        target: page.controller
        function onCloseRequested() { if (MyApp.navigator) MyApp.navigator.pop() }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { page.forceActiveFocus(); mouse.accepted = false }
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Select waiting time"
        bottomLine: true
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.implicitHeight
        clip: true
        onMovementStarted: page.forceActiveFocus()
        Column {
            id: list
            x: (parent.width - width) / 2
            width: FormWidth.of(parent.width)
            Repeater {
                model: page.controller ? page.controller.choices : []
                Column {
                    id: rowItem
                    required property string modelData
                    required property int index
                    width: list.width
                    Item {
                        objectName: "waitingChoice" + rowItem.index
                        width: parent.width
                        height: 52
                        Accessible.role: Accessible.Button
                        Accessible.name: rowItem.modelData
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: rowItem.modelData
                            font: AppTextStyles.poppinsW400(16)
                            color: Theme.text
                        }
                        SelectWidget {
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            size: 22
                            value: page.controller !== null && page.controller.selected === rowItem.modelData
                        }
                        TapHandler { onTapped: page.controller.choose(rowItem.modelData) }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                }
            }
            Item {
                objectName: "waitingCustom"
                width: list.width
                height: 52
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Custom"
                    font: AppTextStyles.poppinsW400(16)
                    color: Theme.text
                }
                TapHandler { onTapped: page.customOpen = !page.customOpen }
            }
            Row {
                visible: page.customOpen
                x: 16
                width: list.width - 32
                height: 56
                spacing: 8
                AppFormField {
                    id: customField
                    objectName: "waitingCustomField"
                    width: parent.width - 88
                    maximumLines: 1
                    hintText: "mins"
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: page.customEntry
                    onEdited: (text) => page.customEntry = text
                }
                AppButton {
                    objectName: "waitingCustomSave"
                    width: 80
                    height: 44
                    radius: 8
                    centered: true
                    text: "Save"
                    onTapped: page.controller.saveCustom(page.customEntry)
                }
            }
        }
    }
}
