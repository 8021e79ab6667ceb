import QtQuick
import Plumeo

// The staff side's calendar: the member's days three at a time, swiped sideways through
// a pager that grows at its ends, with the day headings above and the hour column beside.
Item {
    id: root
    objectName: "staffThreeDayView"
    required property StaffPagerModel pager
    required property DayGridModel grid
    readonly property StaffDragModel drag: pager.drag
    readonly property DayGridGestures gestures: drag.gestures
    readonly property real hourWidth: 55
    readonly property real gridHeight: 1900

    onWidthChanged: pager.setWindowWidth(width)
    Component.onCompleted: pager.setWindowWidth(width)

    component Card: AppointmentItemView {
        required property var card
        x: card.cardX || 0
        y: card.cardY || 0
        width: card.cardWidth || 0
        height: card.cardHeight || 0
        stripColor: card.stripColor || "transparent"
        bodyColor: card.bodyColor || "transparent"
        serviceText: card.serviceText || ""
        customerText: card.customerText || ""
        noteText: card.noteText || ""
        timeText: card.timeText || ""
        chip: card.chip || ""
        noShow: card.noShow === true
        blocked: card.blocked === true
    }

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
    Rectangle { width: root.hourWidth; height: 40; color: Theme.surface }

    Flickable {
        id: body
        objectName: "staffBody"
        y: 40
        width: root.width
        height: root.height - 40
        contentWidth: width
        contentHeight: root.gridHeight + 40
        clip: true
        // A lifted card holds the pointer: nothing scrolls under it.
        interactive: !root.gestures.holding
        boundsBehavior: Flickable.DragOverBounds
        flickableDirection: Flickable.VerticalFlick
        onDragEnded: if (contentY < 0) root.pager.pullEnded(-contentY)
        // A day opens on the member's working hours (or the current hour of today).
        function open() {
            if (root.grid.openingY >= 0)
                contentY = Math.max(0, Math.min(root.grid.openingY, contentHeight - height))
        }
        Component.onCompleted: open()
        Connections {
            target: root.grid
            function onDayOpened() { body.open() }
        }

        Column {
            width: root.hourWidth
            Repeater {
                model: root.grid.hourLabels
                Rectangle {
                    required property string modelData
                    width: root.hourWidth
                    height: 100
                    color: Theme.surface
                    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.border }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: parent.modelData
                        font.pixelSize: 10
                        font.weight: Font.Medium
                        color: Theme.textMuted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }

        // The current time beside the hours, while the page shown holds today.
        Rectangle {
            objectName: "nowBadge"
            visible: root.pager.todayColumnOf(root.pager.position) >= 0 && root.grid.nowY >= 0
            x: 10
            y: Math.min(Math.max(0, root.grid.nowY - height / 2), root.gridHeight - height)
            z: 1
            width: 40
            height: 18
            radius: 3
            color: Theme.accentStrong
            Text {
                anchors.centerIn: parent
                text: root.grid.nowText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Theme.onAccent
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        // The lifted card's start, beside the hours.
        Repeater {
            model: root.drag.badges
            Rectangle {
                required property var modelData
                objectName: "timeBadge"
                x: 10
                y: modelData.y - 9
                z: 1
                width: 40
                height: 18
                radius: 3
                color: Theme.accentFaded
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData.text
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.onAccentFaded
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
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
            interactive: !root.gestures.holding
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
                required property int todayColumn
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
                Repeater {
                    model: cards
                    Card {
                        required property var model
                        objectName: "staffCard"
                        card: model
                        visible: model.key !== root.drag.liftedKey
                        // Space, Return or the accessible press act as a tap on its centre.
                        onTapped: {
                            root.drag.press(pageItem.index, x + width / 2, y + height / 2)
                            root.gestures.release(x + width / 2, y + height / 2)
                        }
                    }
                }
                // The card being carried, where it would land.
                Card {
                    objectName: "liftedCard"
                    visible: root.drag.page === pageItem.index && root.drag.liftedCard.cardX !== undefined
                    card: root.drag.liftedCard
                    isSelected: true
                }
                // The current time, across today's column only.
                Item {
                    objectName: "nowLine"
                    visible: pageItem.todayColumn >= 0 && root.grid.nowY >= 0
                    x: Math.max(0, pageItem.todayColumn) * root.pager.columnWidth
                    y: root.grid.nowY - 3
                    width: root.pager.columnWidth
                    height: 6
                    Rectangle { width: 6; height: 6; radius: 3; color: Theme.danger }
                    Rectangle { x: 6; y: 2; width: parent.width - 6; height: 2; color: Theme.danger }
                }
                // Every pointer report goes to the gestures.
                MouseArea {
                    objectName: "staffPagePointer"
                    anchors.fill: parent
                    enabled: cards.ready
                    preventStealing: root.gestures.holding
                    onPressed: (mouse) => root.drag.press(pageItem.index, mouse.x, mouse.y)
                    onPositionChanged: (mouse) => root.gestures.move(mouse.x, mouse.y)
                    onReleased: (mouse) => root.gestures.release(mouse.x, mouse.y)
                    onCanceled: root.gestures.cancel()
                }
            }
        }

    }
}
