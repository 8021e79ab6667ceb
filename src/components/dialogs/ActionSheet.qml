import QtQuick
import Plumeo

// The bottom action sheet: an optional heading and text, the actions, and the cancel
// button apart below them. Each button closes the sheet with its value.
Item {
    id: root
    objectName: "actionSheet"

    property var request: null
    property string title: ""
    property string message: ""
    property bool divider: false
    property var actions: []
    property var cancelAction: ({ text: "Cancel", color: Theme.danger })

    width: Math.min(parent ? parent.width - 16 : 400, 600)
    height: column.height + 8

    Column {
        id: column
        width: parent.width
        spacing: 8

        Rectangle {
            width: parent.width
            height: group.height
            radius: 14
            color: Theme.fillLight
            clip: true

            Column {
                id: group
                width: parent.width

                Column {
                    visible: root.title.length > 0 || root.message.length > 0
                    width: parent.width
                    topPadding: 14
                    bottomPadding: 14
                    spacing: 6
                    Text {
                        objectName: "actionSheetTitle"
                        visible: root.title.length > 0
                        width: parent.width - 32
                        x: 16
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.title
                        textFormat: Text.PlainText
                        font: AppTextStyles.poppinsW600(14)
                        color: Theme.textBody
                    }
                    Text {
                        objectName: "actionSheetMessage"
                        visible: root.message.length > 0
                        width: parent.width - 32
                        x: 16
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.message
                        textFormat: Text.PlainText
                        font: AppTextStyles.poppinsW400(13)
                        color: Theme.textBody
                    }
                }

                Repeater {
                    model: root.actions
                    Column {
                        width: group.width
                        Rectangle {
                            visible: index > 0 || root.divider || root.title.length > 0 || root.message.length > 0
                            width: parent.width
                            height: 1
                            color: Theme.border
                        }
                        Item {
                            objectName: "actionSheetAction"
                            property string text: modelData.text
                            width: parent.width
                            height: 56
                            Text {
                                anchors.centerIn: parent
                                text: modelData.text
                                textFormat: Text.PlainText
                                font: AppTextStyles.poppinsW400(18)
                                color: modelData.color
                                Accessible.ignored: true
                            }
                            TapTarget {
                                name: modelData.text
                                ringRadius: 0
                                onTapped: if (root.request) root.request.close(modelData.value)
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "actionSheetCancel"
            width: parent.width
            height: 56
            radius: 14
            color: Theme.surface
            Text {
                anchors.centerIn: parent
                text: root.cancelAction.text
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW600(18)
                color: root.cancelAction.color
                Accessible.ignored: true
            }
            TapTarget {
                name: root.cancelAction.text
                ringRadius: 14
                onTapped: if (root.request) root.request.close(root.cancelAction.value)
            }
        }
    }
}
