import QtQuick
import Plumeo

// The staff side's calendar: the member's days three at a time, swiped sideways through
// a pager that grows at its ends, with the day headings above and the hour column beside.
Item {
    id: root
    objectName: "staffThreeDayView"
    required property StaffPagerModel pager
    required property DayGridModel grid
    readonly property real hourWidth: 55
    readonly property real gridHeight: 1900

    onWidthChanged: pager.setWindowWidth(width)
    Component.onCompleted: pager.setWindowWidth(width)

    // Day headings, following the pager; they take no touches.
    ListView {
        id: headings
        objectName: "staffHeadings"
        x: root.hourWidth
        width: root.width - root.hourWidth
        height: 40
        orientation: ListView.Horizontal
        interactive: false
        clip: true
        model: root.pager
        contentX: pages.contentX
        delegate: Row {
            required property string heading0
            required property string heading1
            required property string heading2
            Repeater {
                model: [parent.heading0, parent.heading1, parent.heading2]
                HeaderStaffItemView {
                    required property string modelData
                    width: root.pager.columnWidth
                    name: modelData
                    staffId: "staffIdDay"
                    hidePicture: true
                    enabled: false
                }
            }
        }
    }
    Rectangle { width: root.hourWidth; height: 40; color: "white" }

    Flickable {
        id: body
        objectName: "staffBody"
        y: 40
        width: root.width
        height: root.height - 40
        contentWidth: width
        contentHeight: root.gridHeight + 40
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        flickableDirection: Flickable.VerticalFlick
        onDragEnded: if (contentY < 0) root.pager.pullEnded(-contentY)

        Column {
            width: root.hourWidth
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

        ListView {
            id: pages
            objectName: "staffPager"
            x: root.hourWidth
            width: root.width - root.hourWidth
            height: root.gridHeight + 40
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            model: root.pager
            cacheBuffer: 0
            onMovementEnded: root.pager.settle(contentX - originX)
            Component.onCompleted: positionViewAtIndex(root.pager.position, ListView.Beginning)
            onWidthChanged: positionViewAtIndex(root.pager.position, ListView.Beginning)
            Connections {
                target: root.pager
                function onShowPage(index) { pages.positionViewAtIndex(index, ListView.Beginning) }
            }

            delegate: Item {
                id: pageItem
                required property int index
                width: root.pager.pageWidth
                height: root.gridHeight

                StaffPageModel {
                    id: cards
                    pager: root.pager
                    pageIndex: pageItem.index
                }
                StaffPageSlotPainter {
                    anchors.fill: parent
                    page: cards
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cards.ready
                    onClicked: (mouse) => root.pager.tapAt(pageItem.index, mouse.x, mouse.y)
                }
                Repeater {
                    model: cards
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
            }
        }

        // The current time.
        Item {
            visible: root.grid.showNow
            x: root.hourWidth
            y: root.grid.nowY - 3
            width: root.width - root.hourWidth
            height: 6
            Rectangle { width: 6; height: 6; radius: 3; color: "#F05B72" }
            Rectangle { x: 6; y: 2; width: parent.width - 6; height: 2; color: "#F05B72" }
        }
    }
}
