import QtQuick
import Plumeo

// The repeat rule: the type ("DAILY", "WEEKLY", "MONTHLY"), "For", the interval with
// its unit in the singular, and under them the weekdays of a weekly repeat.
Column {
    id: root
    objectName: "buildRepeat"

    property AddNewTimeOffModel model: null
    spacing: 8
    z: 2

    Row {
        spacing: 8
        z: 2
        Rectangle {
            id: typeButton
            objectName: "repeatTypeButton"
            width: 110
            height: 32
            radius: 8
            border.color: Theme.outline
            Text { anchors.verticalCenter: parent.verticalCenter; x: 8; text: root.model ? root.model.repeatName : ""; font: AppTextStyles.poppinsW500(13); color: Theme.text }
            AppImage { anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter; asset: "assets/icons/ic_chevron_down.svg"; imageHeight: 14 }
            MouseArea { anchors.fill: parent; onClicked: { intervalList.visible = false; typeList.visible = !typeList.visible } }
            Rectangle {
                id: typeList
                objectName: "repeatTypeList"
                visible: false
                y: parent.height + 4
                width: 100
                height: 120
                radius: 8
                color: Theme.surface
                border.color: Theme.border
                Column {
                    anchors.fill: parent
                    anchors.margins: 6
                    Repeater {
                        model: ["DAILY", "WEEKLY", "MONTHLY"]
                        Text {
                            required property string modelData
                            required property int index
                            objectName: "repeatType_" + modelData
                            width: parent.width
                            height: 36
                            verticalAlignment: Text.AlignVCenter
                            text: modelData
                            font: AppTextStyles.poppinsW400(13)
                            MouseArea { anchors.fill: parent; onClicked: { root.model.repeatType = index; typeList.visible = false } }
                        }
                    }
                }
            }
        }
        Text { height: 32; verticalAlignment: Text.AlignVCenter; text: "For"; font: AppTextStyles.poppinsW400(13); color: Theme.textSubtle }
        Rectangle {
            objectName: "repeatIntervalButton"
            width: 100
            height: 32
            radius: 8
            border.color: Theme.outline
            Text { anchors.verticalCenter: parent.verticalCenter; x: 8; text: root.model ? root.model.intervalText : ""; font: AppTextStyles.poppinsW500(13); color: Theme.text }
            AppImage { anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter; asset: "assets/icons/ic_chevron_down.svg"; imageHeight: 14 }
            MouseArea { anchors.fill: parent; onClicked: { typeList.visible = false; intervalList.visible = !intervalList.visible } }
            Rectangle {
                id: intervalList
                objectName: "repeatIntervalList"
                visible: false
                y: parent.height + 4
                width: 100
                height: 200
                radius: 8
                color: Theme.surface
                border.color: Theme.border
                Column {
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 12
                    Repeater {
                        model: 6
                        Text {
                            required property int index
                            objectName: "repeatInterval_" + (index + 1)
                            width: parent.width
                            height: 18
                            text: (index + 1) + " " + (root.model ? root.model.unit : "")
                            font: AppTextStyles.poppinsW400(13)
                            MouseArea { anchors.fill: parent; onClicked: { root.model.interval = index + 1; intervalList.visible = false } }
                        }
                    }
                }
            }
        }
    }
    BuildWeekList {
        visible: root.model !== null && root.model.repeatType === 1
        model: root.model
    }
}
