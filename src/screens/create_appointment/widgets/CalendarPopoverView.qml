import QtQuick
import Plumeo

// A month calendar with month and year choices. A tap on a selectable day reports it
// as changed(date) and, with isPopAfterSelect, closes the popover with it.
Rectangle {
    id: root
    objectName: "calendarPopoverView"

    signal changed(date date)

    property var request: null
    // The day focused when the view starts (later changes are not followed).
    property var date: undefined
    property var firstDay: undefined
    property bool isPopAfterSelect: false

    implicitWidth: 400
    implicitHeight: 450
    color: Theme.surface
    radius: 8
    border.color: Theme.popupBorder
    border.width: 1

    // Taps on the view's empty parts stay here instead of closing it.
    MouseArea { anchors.fill: parent }

    CalendarPopoverState {
        id: calendar
        objectName: "calendarState"
        date: root.date
        firstDay: root.firstDay
    }

    function pick(day) {
        root.changed(day)
        if (!root.isPopAfterSelect)
            return
        const frame = root.parent ? root.parent.parent : null
        const request = root.request ? root.request : (frame ? frame.request : null)
        if (request)
            request.close(day)
    }

    component Arrow: Item {
        id: arrow
        property string asset: ""
        property bool enabledArrow: true
        signal tapped()
        width: 40
        height: 40
        opacity: enabledArrow ? 1 : 0.3
        AppImage {
            anchors.centerIn: parent
            asset: arrow.asset
            imageWidth: 22
            imageHeight: 22
            tint: Theme.accentStrong
        }
        TapHandler { onTapped: if (arrow.enabledArrow) arrow.tapped() }
    }

    component HeaderButton: Item {
        id: headerButton
        property string label: ""
        signal tapped()
        width: headerText.implicitWidth + 16
        height: 40
        Accessible.role: Accessible.Button
        Accessible.name: label
        Text {
            id: headerText
            anchors.centerIn: parent
            text: headerButton.label
            font: AppTextStyles.poppinsW500(17)
            color: Theme.accentStrong
        }
        TapHandler { onTapped: headerButton.tapped() }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        Item {
            width: parent.width
            height: 40
            Arrow {
                objectName: "calendarPrevious"
                anchors.left: parent.left
                asset: "assets/icons/ic_chevron_left.svg"
                enabledArrow: calendar.canGoBack
                onTapped: calendar.previous()
            }
            Row {
                anchors.centerIn: parent
                HeaderButton {
                    objectName: "calendarMonthButton"
                    label: calendar.monthTitle
                    onTapped: calendar.chooseMonth()
                }
                HeaderButton {
                    objectName: "calendarYearButton"
                    label: calendar.yearTitle
                    onTapped: calendar.chooseYear()
                }
            }
            Arrow {
                objectName: "calendarNext"
                anchors.right: parent.right
                asset: "assets/icons/ic_chevron_right.svg"
                enabledArrow: calendar.canGoForward
                onTapped: calendar.next()
            }
        }

        Row {
            width: parent.width
            Repeater {
                model: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
                Text {
                    required property string modelData
                    width: parent.width / 7
                    height: 30
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: AppTextStyles.poppinsW400(13)
                    color: Theme.textMuted
                }
            }
        }

        Grid {
            id: grid
            objectName: "calendarDays"
            columns: 7
            width: parent.width
            readonly property real cellWidth: width / 7
            readonly property real cellHeight: Math.min(52, (root.height - 24 - 40 - 30 - 12) / 6)
            Repeater {
                model: calendar.days
                Item {
                    id: cell
                    required property var modelData
                    required property int index
                    objectName: modelData.inMonth ? "calendarDay" + modelData.day : "calendarOtherDay"
                    width: grid.cellWidth
                    height: grid.cellHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: String(modelData.day)
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) - 6
                        height: width
                        radius: width / 2
                        color: cell.modelData.focused ? Theme.accentStrong : "transparent"
                        border.width: cell.modelData.today && !cell.modelData.focused ? 1 : 0
                        border.color: Theme.accentStrong
                    }
                    Text {
                        anchors.centerIn: parent
                        text: cell.modelData.day
                        font: AppTextStyles.poppinsW400(15)
                        color: cell.modelData.focused ? Theme.onAccent
                               : !cell.modelData.enabled ? Theme.textDisabled
                               : cell.modelData.inMonth ? Theme.text : Theme.textMuted
                    }
                    // A mouse area takes the press: the tap that closes the popover ends here
                    // and reaches nothing under it.
                    MouseArea {
                        anchors.fill: parent
                        enabled: cell.modelData.enabled
                        onClicked: root.pick(cell.modelData.date)
                    }
                }
            }
        }
    }
}
