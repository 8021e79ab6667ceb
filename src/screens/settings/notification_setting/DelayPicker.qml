import QtQuick
import Plumeo

// The delay of a message: day, hour and minute lists (or days only).
Row {
    id: root
    property NotificationSettingCubit cubit: null
    property string key: ""
    property bool daysOnly: false
    // Three lists fit a phone's row, each wide enough for "23 Hours".
    spacing: 4

    Repeater {
        model: root.daysOnly ? ["days"] : ["days", "hours", "minutes"]
        AppDropdownButton {
            required property string modelData
            objectName: "delay_" + root.key + "_" + modelData
            width: 116
            height: 40
            horizontalPadding: 6
            items: modelData === "days" ? DurationChoices.dayLabels
                   : modelData === "hours" ? DurationChoices.hourLabels : DurationChoices.minuteLabels
            readonly property int selected: root.cubit && root.cubit.revision >= 0
                                            ? root.cubit.delayIndex(root.key, modelData) : -1
            selectedValue: selected >= 0 ? items[selected] : undefined
            onChanged: (item) => root.cubit.chooseDelay(root.key, modelData, items.indexOf(item))
        }
    }
}
