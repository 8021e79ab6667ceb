import QtQuick
import Plumeo

// "Confirm Update": the changed, added and deleted services of an update; "Confirm"
// closes with true, "Cancel" with nothing.
Rectangle {
    id: root
    objectName: "confirmUpdateServices"

    property var request: null
    property var rows: []
    property real cardWidth: 400

    width: cardWidth
    height: column.implicitHeight + 32
    radius: 12
    color: Theme.surface

    MouseArea { anchors.fill: parent }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Text {
            width: parent.width
            text: "Confirm Update"
            horizontalAlignment: Text.AlignHCenter
            font: AppTextStyles.poppinsW600(18)
            color: Theme.text
        }
        Rectangle { width: parent.width; height: 1; color: Theme.border }

        Flickable {
            id: list
            width: parent.width
            height: Math.min(rowsColumn.implicitHeight, 300)
            contentHeight: rowsColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rowsColumn
                width: list.width
                spacing: 12
                Repeater {
                    model: root.rows
                    Column {
                        id: entry
                        required property var modelData
                        width: rowsColumn.width
                        spacing: 4
                        Text {
                            width: parent.width
                            text: entry.modelData.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: AppTextStyles.poppinsW600(15)
                            color: Theme.text
                        }
                        Row {
                            visible: entry.modelData.changed
                            width: parent.width
                            spacing: 8
                            Repeater {
                                model: entry.modelData.changed
                                       ? [["From", entry.modelData.fromStaff, entry.modelData.fromTime],
                                          ["To", entry.modelData.toStaff, entry.modelData.toTime]] : []
                                Column {
                                    required property var modelData
                                    width: (entry.width - 8) / 2
                                    Text { text: modelData[0]; font: AppTextStyles.poppinsW500(14); color: Theme.textBody }
                                    Text { width: parent.width; text: modelData[1]; wrapMode: Text.Wrap; font: AppTextStyles.poppinsW400(14); color: Theme.text }
                                    Text { text: modelData[2]; font: AppTextStyles.poppinsW400(14); color: Theme.text }
                                }
                            }
                        }
                        Text {
                            visible: !entry.modelData.changed
                            width: parent.width
                            text: entry.modelData.staff || ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: AppTextStyles.poppinsW400(14)
                            color: Theme.text
                        }
                        Text {
                            visible: !entry.modelData.changed
                            text: entry.modelData.time || ""
                            font: AppTextStyles.poppinsW400(14)
                            color: Theme.text
                        }
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: 12
            AppButton {
                objectName: "confirmUpdateCancel"
                width: (parent.width - 12) / 2
                height: 44
                radius: 8
                centered: true
                text: "Cancel"
                color: Theme.fieldFill
                textColor: Theme.text
                onTapped: if (root.request) root.request.close()
            }
            AppButton {
                objectName: "confirmUpdateConfirm"
                width: (parent.width - 12) / 2
                height: 44
                radius: 8
                centered: true
                text: "Confirm"
                onTapped: if (root.request) root.request.close(true)
            }
        }
    }
}
