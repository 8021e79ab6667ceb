import QtQuick
import Plumeo

// "Time Off Conflict": the booked appointments a new time off would overlap. "Cancel"
// closes with false, "Create Anyway" with true.
Rectangle {
    id: root
    objectName: "timeOffConflictDialog"

    property var request: null
    // Cards of {"name", "time", "service", "phone"}, the earliest first.
    property var appointments: []
    property bool tablet: false

    readonly property real maxHeight: (Window.height > 0 ? Window.height : 844) - 40

    width: tablet ? 400 : Math.max(0, (Window.width > 0 ? Window.width : 390) - 20)
    height: Math.min(maxHeight, column.implicitHeight + 40)
    radius: 12
    color: Theme.surface

    MouseArea { anchors.fill: parent }

    Column {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 0

        Text {
            id: title
            width: parent.width
            text: "Time Off Conflict"
            font: AppTextStyles.poppinsW600(20)
            color: Theme.text
        }
        Item { width: 1; height: 12 }
        Text {
            id: lead
            width: parent.width
            text: "The following appointments overlap with this time off period:"
            wrapMode: Text.Wrap
            font: AppTextStyles.poppinsW400(16)
            color: Theme.text
        }
        Item { width: 1; height: 12 }
        Flickable {
            id: list
            objectName: "timeOffConflictList"
            width: parent.width
            height: Math.max(0, Math.min(cards.implicitHeight,
                                         root.maxHeight - 40 - title.height - lead.height - 24 - 25 - 44))
            contentHeight: cards.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: cards
                width: list.width
                spacing: 8
                Repeater {
                    model: root.appointments
                    Rectangle {
                        id: card
                        required property var modelData
                        required property int index
                        objectName: "timeOffConflictCard" + index
                        width: cards.width
                        height: lines.implicitHeight + 24
                        radius: 12
                        border.width: 1
                        border.color: Theme.outline
                        color: Theme.borderWash
                        Column {
                            id: lines
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 8
                            Text {
                                width: parent.width
                                text: card.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: AppTextStyles.poppinsW700(16)
                                color: Theme.text
                            }
                            Text {
                                width: parent.width
                                text: card.modelData.time
                                wrapMode: Text.Wrap
                                font: AppTextStyles.poppinsW400(14)
                                color: Theme.text
                            }
                            Text {
                                width: parent.width
                                text: card.modelData.service
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: AppTextStyles.poppinsW400(14)
                                color: Theme.text
                            }
                            Text {
                                width: parent.width
                                text: card.modelData.phone
                                textFormat: Text.PlainText
                                font: AppTextStyles.poppinsW400(14)
                                color: Theme.text
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 12 }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Item { width: 1; height: 12 }
        Item {
            width: parent.width
            height: 44
            DialogButton {
                objectName: "timeOffConflictCancel"
                anchors.left: parent.left
                text: "Cancel"
                isActive: false
                Accessible.name: text
                onTapped: if (root.request) root.request.close(false)
            }
            DialogButton {
                objectName: "timeOffConflictCreate"
                anchors.right: parent.right
                text: "Create Anyway"
                isActive: true
                Accessible.name: text
                onTapped: if (root.request) root.request.close(true)
            }
        }
    }
}
