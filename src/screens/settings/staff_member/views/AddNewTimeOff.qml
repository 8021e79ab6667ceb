import QtQuick
import Plumeo

// The tablet time-off editor: start and end days, and for an existing entry the
// "Optional" repeat rule and description. A popover under "Time off +" when adding, a
// centred dialog when editing.
Rectangle {
    id: root
    objectName: "addNewTimeOff"

    property var request: null
    property AddNewTimeOffModel model: null
    readonly property bool editing: model !== null && model.isEditing

    function dayText(d) { return Qt.formatDate(d, "ddd, MMM dd") }

    width: editing ? 400 : 300
    implicitHeight: column.implicitHeight + (editing ? 24 : 20)
    height: editing ? Math.min(implicitHeight, (Window.height > 0 ? Window.height : 800) - 40)
                    : implicitHeight
    radius: 12
    color: Theme.surface

    MouseArea { anchors.fill: parent }

    Connections {
        target: root.model
        function onCloseRequested() { if (root.request) root.request.close() }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 12
        anchors.topMargin: root.editing ? 12 : 8
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: column
            width: parent.width
            spacing: 8

            Item {
                width: parent.width
                height: 28
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Add time off"
                    font: AppTextStyles.poppinsW600(16)
                    color: Theme.text
                }
                Item {
                    objectName: "addTimeOffClose"
                    anchors.right: parent.right
                    width: 28
                    height: 28
                    Accessible.role: Accessible.Button
                    Accessible.name: "Close"
                    AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_close.svg"; imageHeight: 18 }
                    MouseArea { anchors.fill: parent; onClicked: if (root.request) root.request.close() }
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.border }

            Row {
                height: 40
                Text { width: 100; height: parent.height; verticalAlignment: Text.AlignVCenter; text: "Start day"; font: AppTextStyles.poppinsW500(14); color: Theme.text }
                DateButton {
                    objectName: "timeOffStartDay"
                    width: 150
                    height: 40
                    padding: 8
                    fontSize: 16
                    date: root.model ? root.model.start : undefined
                    formatter: root.dayText
                    decoration: Rectangle { radius: 12; border.color: Theme.outline; color: Theme.surface }
                    onChanged: (d) => root.model.pickStart(d)
                }
            }
            Row {
                visible: root.model !== null && !root.model.switchRecurring
                height: visible ? 40 : 0
                Text { width: 100; height: parent.height; verticalAlignment: Text.AlignVCenter; text: "End day"; font: AppTextStyles.poppinsW500(14); color: Theme.text }
                DateButton {
                    objectName: "timeOffEndDay"
                    width: 150
                    height: 40
                    padding: 8
                    fontSize: 16
                    date: root.model ? root.model.end : undefined
                    firstDay: root.model ? root.model.start : undefined
                    formatter: root.dayText
                    decoration: Rectangle { radius: 12; border.color: Theme.outline; color: Theme.surface }
                    onChanged: (d) => root.model.pickEnd(d)
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.border }

            Column {
                visible: root.editing
                width: parent.width
                spacing: 8
                Text {
                    objectName: "timeOffOptional"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: "Optional"
                    font: AppTextStyles.poppinsW500(14)
                    color: Theme.violet
                    MouseArea { anchors.fill: parent; onClicked: root.model.optionalOpen = !root.model.optionalOpen }
                }
                Column {
                    visible: root.model !== null && root.model.optionalOpen
                    width: parent.width
                    spacing: 8
                    Row {
                        height: 32
                        Text { width: 100; height: parent.height; verticalAlignment: Text.AlignVCenter; text: "Recurring"; font: AppTextStyles.poppinsW500(14); color: Theme.text }
                        AppSwitchButton {
                            objectName: "timeOffRecurring"
                            anchors.verticalCenter: parent.verticalCenter
                            value: root.model !== null && root.model.switchRecurring
                            onChanged: (v) => root.model.switchRecurring = v
                        }
                    }
                    Column {
                        visible: root.model !== null && root.model.switchRecurring
                        width: parent.width
                        spacing: 8
                        Row {
                            Text { width: 100; height: 32; verticalAlignment: Text.AlignVCenter; text: "Repeat"; font: AppTextStyles.poppinsW500(14); color: Theme.text }
                            BuildRepeat { model: root.model; width: column.width - 100 }
                        }
                        Row {
                            height: 40
                            Text { width: 100; height: parent.height; verticalAlignment: Text.AlignVCenter; text: "End day"; font: AppTextStyles.poppinsW500(14); color: Theme.text }
                            DateButton {
                                objectName: "timeOffRepeatEndDay"
                                width: 150
                                height: 40
                                padding: 8
                                fontSize: 16
                                date: root.model ? root.model.end : undefined
                                firstDay: root.model ? root.model.start : undefined
                                formatter: root.dayText
                                decoration: Rectangle { radius: 12; border.color: Theme.outline; color: Theme.surface }
                                onChanged: (d) => root.model.pickEnd(d)
                            }
                        }
                        Row {
                            height: 44
                            Text { width: 100; height: parent.height; verticalAlignment: Text.AlignVCenter; text: "Description"; font: AppTextStyles.poppinsW500(14); color: Theme.text }
                            Rectangle {
                                width: column.width - 100
                                height: 44
                                radius: 8
                                border.color: description.activeFocus ? Theme.danger : Theme.outline
                                TextInput {
                                    id: description
                                    objectName: "timeOffDescription"
                                    anchors.fill: parent
                                    anchors.leftMargin: 20
                                    anchors.rightMargin: 20
                                    verticalAlignment: TextInput.AlignVCenter
                                    clip: true
                                    font: AppTextStyles.poppinsW400(14)
                                    text: root.model ? root.model.description : ""
                                    onTextEdited: root.model.description = text
                                }
                            }
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: 30
                Rectangle {
                    objectName: "timeOffSave"
                    anchors.right: parent.right
                    width: 60
                    height: 30
                    radius: 12
                    color: Theme.accentStrong
                    Accessible.role: Accessible.Button
                    Accessible.name: "Save"
                    Text { anchors.centerIn: parent; text: "Save"; font: AppTextStyles.poppinsW600(14); color: Theme.onAccent }
                    MouseArea { anchors.fill: parent; onClicked: root.model.save() }
                }
            }
        }
    }
}
