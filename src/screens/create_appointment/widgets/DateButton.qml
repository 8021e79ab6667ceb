import QtQuick
import Plumeo

// A field showing a date; a tap opens the month calendar below it. The tapped day
// arrives as changed(date); the host passes it back in `date`.
Item {
    id: root
    objectName: "dateButton"

    signal changed(date date)

    property var date: undefined
    // Replaces the default look when given (drawn behind the text at all times).
    property Component decoration: null
    property real padding: 10
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    // First selectable day; absent: today.
    property var firstDay: undefined
    // A function from the date to the text shown; absent: "MMM, dd yyyy".
    property var formatter: null
    property real fontSize: 16
    property int alignment: Text.AlignHCenter
    readonly property bool open: popover.open
    readonly property bool hasDate: root.date !== undefined && root.date !== null

    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: label.implicitHeight + topPadding + bottomPadding

    Accessible.role: Accessible.Button
    Accessible.name: label.text

    PickerPopover {
        id: popover
        onDatePicked: (picked) => root.changed(picked)
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.decoration ? root.decoration : defaultLook
    }

    Component {
        id: defaultLook
        // A grey outlined box while closed, the dark outline while open.
        Rectangle {
            color: Theme.surface
            border.width: 1
            border.color: root.open ? Theme.textHeading : Theme.outline
        }
    }

    Text {
        id: label
        objectName: "dateButtonText"
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding
        text: root.hasDate && root.formatter ? root.formatter(root.date) : PickerRules.dateButtonText(root.date)
        color: root.hasDate ? Theme.text : Theme.textMuted
        font: AppTextStyles.poppinsW400(root.fontSize)
        horizontalAlignment: root.alignment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    TapHandler {
        onTapped: popover.openCalendar(root, root.date, root.firstDay)
    }
}
