import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The day grid: hour column, staff header and one column per member on a quarter-hour
// raster, with the bottom scroll bar. Geometry, scrolling decisions and every gesture
// decision live in the C++ grid model; this file only lays out and reports the pointer.
Item {
    id: root
    required property DayGridModel grid
    readonly property DayGridGestures gestures: grid.gestures
    readonly property DayGridScroll scroller: grid.scroll
    readonly property real headerHeight: 40
    readonly property real hourWidth: 55
    readonly property real barHeight: 15
    readonly property real gridHeight: 1900
    // Controls the keyboard reaches after the header and before the cards (the side panel).
    property Item tabBefore: null

    onWidthChanged: grid.setWindowWidth(width)
    Component.onCompleted: grid.setWindowWidth(width)

    // An hour label (13 high at the top of its box) that a time badge would half cover
    // gives way to the badge, which names the time itself.
    function labelCovered(top) {
        const lines = root.grid.badges.map(b => b.y)
        if (root.grid.showNow)
            lines.push(root.grid.nowY)
        return lines.some(y => {
            const badgeTop = Math.min(Math.max(0, y - 9), root.gridHeight - 18)
            return badgeTop < top + 13 && badgeTop + 18 > top
        })
    }

    // A time badge centred on its line, kept whole inside the grid's first and last hour.
    component Badge: Rectangle {
        property real lineY
        property string text
        property bool light: false
        property bool faded: false
        x: 10
        y: Math.min(Math.max(0, lineY - height / 2), root.gridHeight - height) - body.contentY
        width: 40
        height: 18
        radius: 3
        color: light ? Theme.surface : (faded ? Theme.accentFaded : Theme.accentStrong)
        Text {
            anchors.centerIn: parent
            text: parent.text
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: parent.light ? Theme.accentStrong : (parent.faded ? Theme.onAccentFaded : Theme.onAccent)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // A card no wider than its texts' inset shows none of them: it is made without them
    // and without its clip (a busy hour's overlap group gives each card a few pixels),
    // named all the same.
    component Card: AppointmentItemView {
        id: gridCard
        required property var card
        readonly property bool textless: width <= 8 && !card.chip
        readonly property string cardKey: card.key || ""
        clip: !textless
        x: card.cardX || 0
        y: card.cardY || 0
        width: card.cardWidth || 0
        height: card.cardHeight || 0
        stripColor: card.stripColor || "transparent"
        bodyColor: card.bodyColor || "transparent"
        serviceText: textless ? "" : card.serviceText || ""
        customerText: textless ? "" : card.customerText || ""
        noteText: textless ? "" : card.noteText || ""
        timeText: textless ? "" : card.timeText || ""
        chip: card.chip || ""
        noShow: card.noShow === true
        blocked: card.blocked === true
        // Named by its model's texts, also when it is too narrow to show them.
        accessibleName: [card.blocked === true ? "" : card.serviceText || "",
                         card.customerText || "", card.timeText || "", card.chip || ""]
                        .filter(part => part.length > 0).join(", ")
        // A card the keyboard moves to is scrolled into view.
        onKeyboardFocusedChanged: if (keyboardFocused) FocusReveal.reveal(body, gridCard)
        // Space, Return or the accessible press act as a tap on the card's centre.
        onTapped: {
            root.gestures.press(x + width / 2, y + height / 2)
            root.gestures.release(x + width / 2, y + height / 2)
        }
    }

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

    // Hour column, following the grid up and down, with the time badges.
    Item {
        id: hours
        y: root.headerHeight
        width: root.hourWidth
        height: body.height
        clip: true
        Column {
            y: -body.contentY
            Repeater {
                model: root.grid.hourLabels
                Rectangle {
                    id: hourBox
                    required property string modelData
                    required property int index
                    width: root.hourWidth
                    height: 100
                    color: Theme.surface
                    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.border }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: !root.labelCovered(hourBox.index * 100)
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
        Badge {
            objectName: "nowBadge"
            visible: root.grid.showNow
            lineY: root.grid.nowY
            text: root.grid.nowText
        }
        Repeater {
            model: root.grid.badges
            Badge {
                required property var modelData
                objectName: "timeBadge"
                lineY: modelData.y
                text: modelData.text
                light: modelData.kind === "pick"
                faded: modelData.kind === "drag"
            }
        }
    }

    Flickable {
        id: body
        objectName: "dayGrid"
        x: root.hourWidth
        y: root.headerHeight
        width: root.width - root.hourWidth
        height: root.height - root.headerHeight - root.barHeight
        contentWidth: root.grid.contentWidth
        contentHeight: root.gridHeight
        // The content stops at its edges; a drag past the top is only measured (pull to refresh).
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds
        clip: true
        interactive: !root.gestures.holding

        function report() { root.grid.setViewport(contentX, contentY, width, height) }
        onContentXChanged: {
            report()
            root.scroller.gridScrolled(contentX, moving)
        }
        onContentYChanged: report()
        onWidthChanged: report()
        onHeightChanged: report()
        onMovementEnded: root.scroller.gridMovementEnded()
        onVerticalOvershootChanged: root.scroller.pullMoved(-verticalOvershoot)
        onDraggingChanged: if (!dragging) root.scroller.pullReleased()

        Connections {
            target: root.scroller
            function onGridJump(x) {
                body.contentX = Math.max(0, Math.min(x, body.contentWidth - body.width))
            }
        }
        // A day opens on its working hours (or the current hour of today).
        function open() {
            if (root.grid.openingY >= 0)
                body.contentY = Math.max(0, Math.min(root.grid.openingY, body.contentHeight - body.height))
        }
        Component.onCompleted: open()
        Connections {
            target: root.grid
            function onDayOpened() { body.open() }
        }

        SlotGridPainter {
            x: body.contentX
            y: body.contentY
            width: body.width
            height: body.height
            model: root.grid
        }

        // The cards too narrow for their texts, drawn in one item over the viewport; in the
        // accessibility tree a group of one button per card in view.
        DayGridCardPainter {
            Accessible.role: Accessible.Grouping
            x: body.contentX
            y: body.contentY
            width: body.width
            height: body.height
            model: root.grid
        }

        // Tab and Shift+Tab walk every booking of the day, also those out of view; the
        // painter above passes the focus on to it.
        DayGridKeyboard {
            grid: root.grid
            view: body
            before: root.tabBefore
        }

        Repeater {
            model: root.grid
            Card {
                required property var model
                card: model
                visible: model.key !== root.grid.liftedKey
                isSelected: model.aptId === root.grid.selectedAptId
            }
        }

        // The card being dragged, where it would land.
        Card {
            objectName: "liftedCard"
            visible: root.grid.liftedCard.cardX !== undefined
            card: root.grid.liftedCard
            isSelected: true
        }

        // The picked range's outline: two side lines, a top and a bottom band with handles.
        Item {
            id: outline
            objectName: "pickOutline"
            readonly property var box: root.grid.pickBox
            visible: box.length === 4
            x: visible ? box[0] : 0
            y: visible ? box[1] : 0
            width: visible ? box[2] : 0
            height: visible ? box[3] : 0
            Rectangle { width: 1; height: parent.height; color: Theme.accent }
            Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Theme.accent }
            Repeater {
                model: [0, 1]
                Item {
                    required property int modelData
                    y: (modelData === 0 ? 0 : outline.height) - 7.5
                    width: outline.width
                    height: 15
                    Rectangle { y: 7; width: parent.width; height: 1; color: Theme.accent }
                    Rectangle {
                        x: parent.modelData === 0 ? 20 : parent.width - 35
                        width: 15
                        height: 15
                        radius: 7.5
                        color: Theme.surface
                        border.width: 5
                        border.color: Theme.accentStrong
                    }
                }
            }
        }

        // The ghost cards of a booking being composed.
        Repeater {
            model: root.grid.ghostCards
            Card {
                required property var modelData
                objectName: "ghostCard"
                card: modelData
                isSelected: true
            }
        }

        // The current time.
        Item {
            visible: root.grid.showNow
            y: root.grid.nowY - 3
            width: root.grid.contentWidth
            height: 6
            Rectangle { width: 6; height: 6; radius: 3; color: Theme.danger }
            Rectangle { x: 6; y: 2; width: parent.width - 6; height: 2; color: Theme.danger }
        }

        // Every pointer report goes to the gesture controller.
        MouseArea {
            id: pointer
            objectName: "gridPointer"
            width: root.grid.contentWidth
            height: root.gridHeight
            preventStealing: root.gestures.holding
            onPressed: (mouse) => root.gestures.press(mouse.x, mouse.y)
            onPositionChanged: (mouse) => root.gestures.move(mouse.x, mouse.y)
            onReleased: (mouse) => root.gestures.release(mouse.x, mouse.y)
            onCanceled: root.gestures.cancel()
        }
    }

    // Pull to refresh.
    Item {
        objectName: "pullIndicator"
        x: body.x + (body.width - width) / 2
        y: body.y + Math.min(root.scroller.pullDistance, 70) / 2
        width: 28
        height: 28
        visible: root.scroller.refreshing || root.scroller.pullDistance > 0
        Rectangle { anchors.fill: parent; radius: 14; color: Theme.surface; border.color: Theme.divider }
        Canvas {
            id: arc
            anchors.fill: parent
            anchors.margins: 6
            readonly property real sweep: root.scroller.refreshing ? 1.5 * Math.PI
                                          : Math.min(root.scroller.pullDistance / 70, 1) * 1.5 * Math.PI
            onSweepChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = 2.5
                ctx.strokeStyle = Theme.accentStrong
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, width / 2 - 1.25, 0, sweep)
                ctx.stroke()
            }
            RotationAnimator on rotation {
                running: root.scroller.refreshing
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
    }

    // The bottom scroll bar, mirroring the grid sideways.
    Flickable {
        id: bar
        objectName: "gridScrollBar"
        x: root.hourWidth
        y: root.height - root.barHeight
        width: body.width
        height: root.barHeight
        contentWidth: root.grid.contentWidth
        contentHeight: root.barHeight
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentXChanged: root.scroller.barScrolled(contentX, moving || thumb.pressed)
        onMovementEnded: root.scroller.barMovementEnded()
        ScrollBar.horizontal: ScrollBar {
            id: thumb
            policy: ScrollBar.AlwaysOn
            Accessible.name: "Staff columns"
            height: 10
            padding: 0
            leftPadding: 3
            rightPadding: 3
            minimumSize: bar.width > 0 ? 18 / bar.width : 0
            onPressedChanged: if (!pressed) root.scroller.barMovementEnded()
            contentItem: Rectangle {
                implicitHeight: 10
                radius: 20
                color: Theme.textMuted
            }
            background: Item {}
        }
        Connections {
            target: root.scroller
            function onBarJump(x) {
                bar.contentX = Math.max(0, Math.min(x, bar.contentWidth - bar.width))
            }
        }
    }
}
