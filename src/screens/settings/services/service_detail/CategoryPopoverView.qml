import QtQuick
import Plumeo

// The tablet's category list under the categories box: every category with an id, divided
// by thin lines; a tap closes the popover with the row's position.
Rectangle {
    id: root
    objectName: "categoryPopover"

    property var request: null
    property ServiceDetailCubit cubit: null

    radius: 8
    color: Theme.surface
    border.color: Theme.border
    clip: true

    ListView {
        id: rows
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.cubit ? root.cubit.categoryRows : []
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "categoryPopoverRow" + index
            width: rows.width
            height: 40
            Accessible.role: Accessible.Button
            Accessible.name: row.modelData.name
            Text {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                elide: Text.ElideRight
                text: row.modelData.name
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW400(14)
            }
            Rectangle {
                visible: row.index < rows.count - 1
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.divider
            }
            TapHandler { onTapped: if (root.request) root.request.close(row.index) }
        }
    }
}
