import QtQuick
import Plumeo

// A field showing a time; a tap opens the time list below it. Each pick arrives as
// changed(hour, minute); the host passes the new time back in `text`.
Item {
    id: root
    objectName: "timeButton"

    signal changed(int hour, int minute)

    // The time shown; empty or absent shows "Select time".
    property var text: undefined
    // The day whose shop booking hours bound the list; absent lists 01:00 to 24:00.
    property var date: undefined
    property bool disable: false
    // Replaces the default look when given (drawn behind the text at all times).
    property Component decoration: null
    property real padding: 10
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property real step: 0.25
    property var selected: undefined
    property int alignment: Text.AlignHCenter
    property real fontSize: 16
    readonly property bool open: popover.open
    readonly property bool hasText: root.text !== undefined && root.text !== null && root.text !== ""

    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: label.implicitHeight + topPadding + bottomPadding

    Accessible.role: Accessible.Button
    Accessible.name: hasText ? root.text : "Select time"

    PickerPopover {
        id: popover
        onTimePicked: (hour, minute) => root.changed(hour, minute)
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.decoration ? root.decoration : defaultLook
    }

    Component {
        id: defaultLook
        // A grey hairline box while closed, the dark outline while open.
        Rectangle {
            color: Theme.surface
            border.width: 1
            border.color: root.open ? Theme.textHeading : Theme.outline
        }
    }

    Text {
        id: label
        objectName: "timeButtonText"
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding
        text: root.hasText ? root.text : "Select time"
        color: root.hasText ? Theme.text : Theme.textMuted
        font: AppTextStyles.poppinsW400(root.fontSize)
        horizontalAlignment: root.alignment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    TapHandler {
        onTapped: {
            if (!root.disable)
                popover.openTime(root, root.step, root.selected, root.date)
        }
    }
}
