import QtQuick
import Plumeo

// The day grid: hour column, staff header and one column per member on a quarter-hour
// raster. Geometry and every gesture decision live in the C++ grid model.
Item {
    id: root
    required property DayGridModel grid
    readonly property real headerHeight: 40
    readonly property real hourWidth: 55
    readonly property real gridHeight: 1900

    onWidthChanged: grid.setWindowWidth(width)
    Component.onCompleted: grid.setWindowWidth(width)

    // Staff header, following the grid sideways.
    Item {
        id: header
        x: root.hourWidth
        width: root.width - root.hourWidth
        height: root.headerHeight
        clip: true
        Repeater {
            model: root.grid.columns
            HeaderStaffItemView {
                required property var modelData
                x: modelData.x - body.contentX
                width: root.grid.columnWidth
                name: modelData.name
                staffId: modelData.staffId
                avatar: modelData.avatar
            }
        }
    }

    // Hour column, following the grid up and down.
    Item {
        id: hours
        y: root.headerHeight
        width: root.hourWidth
        height: root.height - root.headerHeight
        clip: true
        Column {
            y: -body.contentY
            Repeater {
                model: root.grid.hourLabels
                Rectangle {
                    required property string modelData
                    width: root.hourWidth
                    height: 100
                    color: "white"
                    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: "#DDDDDD" }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: parent.modelData
                        font.pixelSize: 10
                        font.weight: Font.Medium
                        color: "#9EA6B8"
                    }
                }
            }
        }
        Rectangle {
            visible: root.grid.showNow
            x: 10
            y: root.grid.nowY - body.contentY - 9
            width: 40
            height: 18
            radius: 3
            color: "#1DA1F2"
            Text {
                anchors.centerIn: parent
                text: root.grid.nowText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: "white"
            }
        }
    }

    Flickable {
        id: body
        objectName: "dayGrid"
        x: root.hourWidth
        y: root.headerHeight
        width: root.width - root.hourWidth
        height: root.height - root.headerHeight
        contentWidth: root.grid.contentWidth
        contentHeight: root.gridHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        interactive: !picker.dragging

        function report() { root.grid.setViewport(contentX, contentY, width, height) }
        onContentXChanged: report()
        onContentYChanged: report()
        onWidthChanged: report()
        onHeightChanged: report()

        SlotGridPainter {
            width: root.grid.contentWidth
            height: root.gridHeight
            model: root.grid
        }

        MouseArea {
            id: picker
            property bool dragging: false
            width: root.grid.contentWidth
            height: root.gridHeight
            pressAndHoldInterval: 200
            onClicked: (mouse) => root.grid.tapAt(mouse.x, mouse.y)
            onPressAndHold: (mouse) => { dragging = root.grid.pressAt(mouse.x, mouse.y) }
            onPositionChanged: (mouse) => { if (dragging) root.grid.dragTo(mouse.x, mouse.y) }
            onReleased: { if (dragging) { dragging = false; root.grid.release() } }
        }

        Repeater {
            model: root.grid
            AppointmentItemView {
                required property var model
                x: model.cardX
                y: model.cardY
                width: model.cardWidth
                height: model.cardHeight
                stripColor: model.stripColor
                bodyColor: model.bodyColor
                serviceText: model.serviceText
                customerText: model.customerText
                noteText: model.noteText
                timeText: model.timeText
                chip: model.chip
                noShow: model.noShow
                blocked: model.blocked
            }
        }

        // The picked range's outline.
        Rectangle {
            readonly property var box: root.grid.pickBox
            visible: box.length === 4
            x: visible ? box[0] : 0
            y: visible ? box[1] : 0
            width: visible ? box[2] : 0
            height: visible ? box[3] : 0
            color: "transparent"
            border.color: "#1DA1F2"
            border.width: 1
        }

        // The current time.
        Item {
            visible: root.grid.showNow
            y: root.grid.nowY - 3
            width: root.grid.contentWidth
            height: 6
            Rectangle { width: 6; height: 6; radius: 3; color: "#F05B72" }
            Rectangle { x: 6; y: 2; width: parent.width - 6; height: 2; color: "#F05B72" }
        }
    }
}
