import QtQuick
import Plumeo

// The weekdays of a weekly repeat, Monday first; a tap selects or clears a day.
Row {
    id: root
    objectName: "buildWeekList"

    property AddNewTimeOffModel model: null
    height: 50
    spacing: 8

    Repeater {
        model: ["M", "T", "W", "T", "F", "S", "S"]
        Rectangle {
            id: day
            required property string modelData
            required property int index
            readonly property bool selected: root.model !== null && root.model.selectedDays.indexOf(index + 1) >= 0
            objectName: "weekDay_" + (index + 1)
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            color: selected ? Theme.violet : Theme.surface
            border.width: selected ? 0 : 1
            border.color: Theme.outline
            Accessible.role: Accessible.CheckBox
            Accessible.checked: selected
            Text { anchors.centerIn: parent; text: day.modelData; font: AppTextStyles.poppinsW500(13); color: day.selected ? Theme.onAccent : Theme.textMuted }
            MouseArea { anchors.fill: parent; onClicked: root.model.toggleDay(day.index + 1) }
        }
    }
}
