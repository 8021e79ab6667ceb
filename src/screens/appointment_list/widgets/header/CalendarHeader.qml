import QtQuick
import Plumeo

// The calendar's header row (view switch, paging arrows, "TODAY", month and year, waiting
// time) over the week/month strip with its count badges.
Column {
    id: root
    required property CalendarHeaderModel header
    readonly property real cellWidth: width / 7

    // Header row.
    Item {
        width: root.width
        height: 48

        Item {
            objectName: "viewSwitch"
            width: 44
            height: parent.height
            AppImage {
                anchors.centerIn: parent
                asset: root.header.agenda ? "assets/icons/ic_menu.svg" : "assets/icons/ic_calendar.svg"
                imageWidth: 22
                imageHeight: 22
            }
            TapTarget {
                name: root.header.agenda ? "Day view" : "Agenda"
                onTapped: root.header.switchView()
            }
        }

        Row {
            anchors.centerIn: parent
            spacing: 4
            Item {
                objectName: "previousPage"
                width: 28
                height: 48
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_chevron_left.svg"
                    imageWidth: 20
                    imageHeight: 20
                }
                TapTarget {
                    name: "Previous"
                    onTapped: root.header.previousPage()
                }
            }
            Flickable {
                width: Math.min(group.width, root.width - 44 - 64 - waiting.width - 8)
                height: 48
                contentWidth: group.width
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                Item {
                    id: group
                    width: groupRow.width
                    height: 48
                    // A tap beside the texts toggles week and month.
                    MouseArea {
                        objectName: "formatToggle"
                        anchors.fill: parent
                        onClicked: root.header.toggleFormat()
                    }
                    Row {
                        id: groupRow
                        spacing: 8
                        anchors.verticalCenter: parent.verticalCenter
                        Rectangle {
                            objectName: "todayBox"
                            width: 77
                            height: 26
                            radius: 4
                            color: "transparent"
                            border.width: 1
                            border.color: root.header.todaySelected ? Theme.outline : Theme.accentStrong
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                anchors.centerIn: parent
                                text: "TODAY"
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: root.header.todaySelected ? Theme.textDisabled : Theme.accentStrong
                                Accessible.ignored: true
                            }
                            TapTarget {
                                name: "TODAY"
                                ringRadius: 4
                                onTapped: root.header.goToday()
                            }
                        }
                        Text {
                            objectName: "monthText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.header.monthText
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            color: Theme.text
                            Accessible.ignored: true
                            TapTarget {
                                name: parent.text.trim()
                                description: "Select Month"
                                ringRadius: 4
                                onTapped: root.header.chooseMonth()
                            }
                        }
                        Text {
                            objectName: "yearText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.header.yearText
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            color: Theme.accentStrong
                            Accessible.ignored: true
                            TapTarget {
                                name: parent.text
                                description: "Select Year"
                                ringRadius: 4
                                onTapped: root.header.chooseYear()
                            }
                        }
                        AppImage {
                            anchors.verticalCenter: parent.verticalCenter
                            asset: "assets/icons/ic_chevron_down.svg"
                            imageWidth: 16
                            imageHeight: 16
                            rotation: root.header.monthFormat ? 0 : 180
                        }
                    }
                }
            }
            Item {
                objectName: "nextPage"
                width: 28
                height: 48
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_chevron_right.svg"
                    imageWidth: 20
                    imageHeight: 20
                }
                TapTarget {
                    name: "Next"
                    onTapped: root.header.nextPage()
                }
            }
        }

        WaitingTimeSetting {
            id: waiting
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // Week-day names.
    Row {
        visible: !root.header.staffWeekMode
        Repeater {
            model: ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
            Text {
                required property string modelData
                width: root.cellWidth
                height: 20
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                font.pixelSize: 12
                color: Theme.textMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    // The strip: one page per week (or month), Monday first.
    ListView {
        id: strip
        objectName: "calendarStrip"
        width: root.width
        height: root.header.staffWeekMode ? 0 : root.header.rows * 52
        visible: height > 0
        clip: true
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        // No pages before the strip has a width: pages of no width would all be "in view"
        // and every one of the years' pages would be built at once.
        model: width > 0 ? root.header.pageCount : 0
        currentIndex: -1
        cacheBuffer: 0

        function follow() {
            if (count > 0 && currentIndex !== root.header.currentPage) {
                currentIndex = root.header.currentPage
                positionViewAtIndex(currentIndex, ListView.Beginning)
            }
        }
        Component.onCompleted: follow()
        // The current page fills the strip: the view keeps it in place through width
        // changes and estimates of the pages not built yet.
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        highlightMoveDuration: 0
        onCountChanged: { currentIndex = -1; follow() }
        onMovementEnded: {
            const page = indexAt(contentX + width / 2, 1)
            if (page >= 0) {
                currentIndex = page
                root.header.pageShown(page)
            }
        }
        Connections {
            target: root.header
            function onChanged() { strip.follow() }
        }

        delegate: Item {
            id: pageItem
            required property int index
            width: strip.width
            height: strip.height
            Grid {
                columns: 7
                Repeater {
                    model: { root.header.revision; return root.header.cells(pageItem.index) }
                    Item {
                        id: cellItem
                        required property var modelData
                        objectName: "day_" + modelData.key
                        width: root.cellWidth
                        height: 52
                        // The day sits where it would in a 60-high cell whose top is the
                        // row's: low enough for the count badge above its right.
                        readonly property real dayOffset: Math.max(0, (60 - height) / 2)
                        Rectangle {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: cellItem.dayOffset
                            width: 30
                            height: 30
                            radius: 6
                            color: Theme.accentStrong
                            visible: cellItem.modelData.selected
                        }
                        Text {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: cellItem.dayOffset
                            text: cellItem.modelData.day
                            font.pixelSize: 16
                            color: cellItem.modelData.selected ? Theme.onAccent
                                 : cellItem.modelData.today ? Theme.accentStrong
                                 : cellItem.modelData.inMonth ? Theme.text : Theme.textMuted
                        }
                        NumOfAppointment {
                            objectName: "badge"
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.rightMargin: Math.max(0, (parent.width - 60) / 2)
                            text: cellItem.modelData.badge
                        }
                        TapTarget {
                            name: cellItem.modelData.label
                            description: cellItem.modelData.badge.length > 0
                                         ? cellItem.modelData.badge + " appointments" : ""
                            selected: cellItem.modelData.selected
                            ringRadius: 6
                            // Only the page in view takes the focus: the strip builds its
                            // neighbours out of sight.
                            activeFocusOnTab: pageItem.index === strip.currentIndex
                            onTapped: root.header.pickDay(cellItem.modelData.key)
                        }
                    }
                }
            }
        }
    }
    Rectangle { width: root.width; height: 1; color: Theme.border }
}
