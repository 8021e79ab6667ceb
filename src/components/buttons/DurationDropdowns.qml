import QtQuick
import Plumeo

// Days (optional), hours and minutes drop-downs side by side over one whole-minute
// duration, each an equal share of the row. A choice reports the new duration.
Item {
    id: root

    property int minutes: 0
    property bool showDays: true
    property string objectPrefix: "duration"

    signal changed(int minutes)

    readonly property var dayEntries: DurationChoices.dayLabels.map((_, i) => i)
    readonly property var hourEntries: DurationChoices.hourLabels.map((_, i) => i)
    readonly property var minuteEntries: DurationChoices.minuteLabels.map((_, i) => i)

    function entryOrNone(index) {
        return index >= 0 ? index : undefined
    }

    implicitWidth: parent ? parent.width : 300
    implicitHeight: 40

    Row {
        id: row
        anchors.fill: parent
        spacing: 8
        readonly property int count: root.showDays ? 3 : 2
        readonly property real share: (width - spacing * (count - 1)) / count

        AppDropdownButton {
            objectName: root.objectPrefix + "Days"
            visible: root.showDays
            width: row.share
            height: root.height
            horizontalPadding: 8
            items: root.dayEntries
            labelFunction: (v) => DurationChoices.dayLabels[v]
            selectedValue: root.entryOrNone(DurationChoices.dayIndex(root.minutes))
            decoration: outline
            onChanged: (v) => root.changed(DurationChoices.withDays(root.minutes, v))
        }
        AppDropdownButton {
            objectName: root.objectPrefix + "Hours"
            width: row.share
            height: root.height
            horizontalPadding: 8
            items: root.hourEntries
            labelFunction: (v) => DurationChoices.hourLabels[v]
            selectedValue: root.entryOrNone(DurationChoices.hourIndex(root.minutes, root.showDays))
            decoration: outline
            onChanged: (v) => root.changed(DurationChoices.withHours(root.minutes, v))
        }
        AppDropdownButton {
            objectName: root.objectPrefix + "Minutes"
            width: row.share
            height: root.height
            horizontalPadding: 8
            items: root.minuteEntries
            labelFunction: (v) => DurationChoices.minuteLabels[v]
            selectedValue: root.entryOrNone(DurationChoices.minuteIndex(root.minutes))
            decoration: outline
            onChanged: (v) => root.changed(DurationChoices.withMinutePosition(root.minutes, v))
        }
    }

    Component {
        id: outline
        Rectangle {
            color: Theme.surface
            radius: 8
            border.width: 1
            border.color: Theme.outline
        }
    }
}
