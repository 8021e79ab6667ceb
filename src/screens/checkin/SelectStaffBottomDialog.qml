import QtQuick
import Plumeo

// The kiosk's staff sheet: a tile per staff member ("Anyone" first); a tap closes the
// sheet with that member.
Rectangle {
    id: page
    objectName: "SelectStaffBottomDialog"

    property var route
    readonly property CheckinCubit cubit: route ? route.holder : null

    color: Theme.surface

    // The sheet's frame draws the grab handle; this keeps its room above the title.
    Item {
        id: handle
        y: 10
        width: 48
        height: 5
    }
    Text {
        id: title
        anchors.top: handle.bottom
        anchors.topMargin: 12
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Add Staff"
        font: AppTextStyles.poppinsW500(32)
        color: Theme.text
    }
    Rectangle {
        id: line
        anchors.top: title.bottom
        anchors.topMargin: 12
        width: parent.width
        height: 1
        color: Theme.fillStrong
    }

    Flickable {
        anchors.top: line.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        contentHeight: tiles.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        // As many whole tiles as fit in a row, the rows centred in the sheet.
        Flow {
            id: tiles
            readonly property int perRow: Math.max(1, Math.floor((parent.width + spacing) / (140 + spacing)))
            x: (parent.width - width) / 2
            width: perRow * (140 + spacing) - spacing
            spacing: 24
            Repeater {
                model: page.cubit ? page.cubit.staffTiles : []
                Rectangle {
                    id: tile
                    required property var modelData
                    objectName: "staffTile_" + modelData.name
                    width: 140
                    height: 170
                    radius: 12
                    color: tileArea.pressed ? Theme.accentTint : Theme.surface
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name

                    Rectangle {
                        id: circle
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8
                        width: 96
                        height: 96
                        radius: 48
                        color: tile.modelData.anyone ? Theme.anyoneTint : Theme.accentTintStrong
                        clip: true
                        AppImage {
                            anchors.centerIn: parent
                            visible: tile.modelData.anyone || tile.modelData.avatar.length === 0
                            asset: tile.modelData.anyone ? "assets/icons/ic_mark.svg" : "assets/icons/ic_person.svg"
                            imageHeight: 44
                            imageWidth: 44
                        }
                        AppInternetImage {
                            anchors.fill: parent
                            visible: !tile.modelData.anyone && tile.modelData.avatar.length > 0
                            url: visible ? tile.modelData.avatar : ""
                        }
                    }
                    Text {
                        anchors.top: circle.bottom
                        anchors.topMargin: 8
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.modelData.name
                        font: AppTextStyles.poppinsW500(20)
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        color: Theme.text
                        textFormat: Text.PlainText
                    }
                    MouseArea {
                        id: tileArea
                        anchors.fill: parent
                        onClicked: page.cubit.staffPicked(tile.modelData.index)
                    }
                }
            }
        }
    }
}
