import QtQuick
import Plumeo

// The selected categories of a service as blue chips in a framed box; a chip's tap
// removes it, a tap elsewhere in the box asks to open the picker.
Column {
    id: root
    objectName: "serviceCategoriesBox"

    property ServiceDetailCubit holder: null
    signal openPicker(Item anchor)

    spacing: 6

    Text {
        text: "Categories"
        font: AppTextStyles.poppinsW600(14)
        color: Theme.textSecondary
    }

    Rectangle {
        id: box
        objectName: "serviceCategoriesFrame"
        width: root.width
        height: Math.max(40, chips.implicitHeight + 12)
        radius: 8
        color: Theme.surface
        border.width: 1
        border.color: root.holder && root.holder.isCategoriesEmpty ? Theme.danger : Theme.outline

        TapHandler {
            onTapped: {
                root.forceActiveFocus()
                root.openPicker(box)
            }
        }

        Flow {
            id: chips
            x: 6
            y: 6
            width: box.width - 12
            spacing: 6

            Repeater {
                model: root.holder ? root.holder.selectedCategoryRows : []

                Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "serviceCategoryChip" + index
                    height: 28
                    width: chipText.implicitWidth + 40
                    radius: 14
                    color: Theme.accentStrong
                    Text {
                        id: chipText
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.name
                        textFormat: Text.PlainText
                        color: Theme.onAccent
                        font: AppTextStyles.poppinsW500(13)
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u2715"
                        color: Theme.onAccent
                        font.pixelSize: 12
                    }
                    TapHandler { onTapped: root.holder.removeSelectedAt(index) }
                }
            }
        }
    }

    Text {
        objectName: "serviceCategoriesError"
        visible: root.holder !== null && root.holder.isCategoriesEmpty
        text: "Categories is a required field"
        color: Theme.dangerText
        font: AppTextStyles.poppinsW400(12)
    }
}
