import QtQuick
import Plumeo

// The campaign's audience filters: "+ Add Filter" and one removable chip per filter set.
// A tap anywhere on it opens the add menu.
Item {
    id: root
    objectName: "filterWidget"

    property FilterCampaignCubit cubit: null

    implicitHeight: column.implicitHeight + 16

    MouseArea {
        anchors.fill: parent
        onClicked: if (root.cubit) root.cubit.openMenu(root)
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 8
        spacing: 8

        Text {
            objectName: "filterAdd"
            text: "+ Add Filter"
            font: AppTextStyles.poppinsW500(14)
            color: Theme.accentStrong
        }

        Repeater {
            model: root.cubit ? [
                { type: 0, text: root.cubit.lastVisitChip, wrap: false },
                { type: 1, text: root.cubit.pointsChip, wrap: false },
                { type: 2, text: root.cubit.birthdayChip, wrap: true }
            ] : []

            delegate: Rectangle {
                objectName: "filterChip" + modelData.type
                visible: modelData.text.length > 0
                width: Math.min(column.width, chipText.implicitWidth + 52)
                height: visible ? chipText.height + 16 : 0
                radius: 16
                color: Theme.accentTint

                Text {
                    id: chipText
                    objectName: "filterChipText" + modelData.type
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, column.width - 52)
                    text: modelData.text
                    font: AppTextStyles.poppinsW400(13)
                    color: Theme.textHeading
                    wrapMode: modelData.wrap ? Text.WordWrap : Text.NoWrap
                    elide: modelData.wrap ? Text.ElideNone : Text.ElideRight
                    maximumLineCount: modelData.wrap ? 100 : 1
                }
                AppImage {
                    objectName: "filterChipClose" + modelData.type
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "assets/icons/ic_circle_close.svg"
                    imageWidth: 20
                    imageHeight: 20
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.cubit.clearFilter(modelData.type)
                    }
                }
            }
        }
    }
}
