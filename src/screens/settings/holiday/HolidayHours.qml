import QtQuick
import Plumeo

// The shop's holidays: single days, each open with its own times or closed.
Rectangle {
    id: page
    objectName: "HolidayHours"

    property var route
    readonly property HolidayHourCubit cubit: route ? route.holder : null

    color: Theme.surface

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Holiday Hours"
        bottomLine: true

        SaveAction {
            objectName: "holidaySave"
            active: page.cubit ? page.cubit.haveChange : false
            onTapped: page.cubit.save()
        }
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width)
        contentHeight: content.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 12

            Rectangle {
                id: addButton
                objectName: "holidayAdd"
                width: addLabel.implicitWidth + 32
                height: 44
                radius: 8
                color: addPopover.open ? Theme.accentTint : Theme.surface
                border.width: 1
                border.color: Theme.accentStrong
                Accessible.role: Accessible.Button
                Accessible.name: addLabel.text

                Text {
                    id: addLabel
                    anchors.centerIn: parent
                    text: "+ Add New Day"
                    font: AppTextStyles.poppinsW500(15)
                    color: Theme.accentStrong
                }
                PickerPopover {
                    id: addPopover
                    onDatePicked: (picked) => page.cubit.addDay(picked)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: addPopover.openCalendar(addButton, undefined, undefined)
                }
            }

            Text {
                objectName: "holidayHoursEmpty"
                width: parent.width
                visible: page.cubit !== null && page.cubit.rows.length === 0
                text: "No holiday days yet. Add a day to give it its own hours or close the shop."
                wrapMode: Text.WordWrap
                font: AppTextStyles.poppinsW400(14)
                color: Theme.textMuted
            }

            Repeater {
                model: page.cubit ? page.cubit.rows : []

                Column {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "holidayEntry" + index
                    width: content.width
                    spacing: 12

                    Rectangle { width: parent.width; height: 1; color: Theme.divider }

                    Flow {
                        width: parent.width
                        spacing: 12

                        Rectangle {
                            id: dayButton
                            objectName: "holidayDay"
                            // One width for every day, so that the rows' controls line up.
                            width: Math.max(dayLabel.implicitWidth, widestDay.width) + 24
                            height: 40
                            radius: 6
                            border.width: 1
                            border.color: dayPopover.open ? Theme.textHeading : Theme.outline
                            Accessible.role: Accessible.Button
                            Accessible.name: dayLabel.text
                            Text {
                                id: dayLabel
                                objectName: "holidayDayText"
                                anchors.centerIn: parent
                                text: entry.modelData.dayText
                                font: AppTextStyles.poppinsW500(15)
                                color: Theme.text
                            }
                            TextMetrics {
                                id: widestDay
                                font: dayLabel.font
                                text: "Wed, Mmm 00"
                            }
                            PickerPopover {
                                id: dayPopover
                                onDatePicked: (picked) => page.cubit.changeDay(entry.index, picked)
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: dayPopover.openCalendar(dayButton, undefined, undefined)
                            }
                        }

                        Row {
                            height: 40
                            spacing: 8
                            AppSwitchButton {
                                objectName: "holidaySwitch"
                                anchors.verticalCenter: parent.verticalCenter
                                value: entry.modelData.open
                                Accessible.name: "Open"
                                onChanged: page.cubit.toggleOpen(entry.index)
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Open"
                                font: AppTextStyles.poppinsW400(15)
                                color: Theme.text
                            }
                        }

                        Row {
                            height: 40
                            spacing: 8
                            TimeButton {
                                objectName: "holidayStart"
                                width: 110
                                height: 40
                                step: 0.5
                                fontSize: 14
                                text: entry.modelData.startText
                                onChanged: (hour, minute) => page.cubit.setStart(entry.index, hour, minute)
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "-"
                                font: AppTextStyles.poppinsW400(15)
                            }
                            TimeButton {
                                objectName: "holidayEnd"
                                width: 110
                                height: 40
                                step: 0.5
                                fontSize: 14
                                text: entry.modelData.endText
                                onChanged: (hour, minute) => page.cubit.setEnd(entry.index, hour, minute)
                            }
                            Item {
                                objectName: "holidayRemove"
                                width: 40
                                height: 40
                                Accessible.role: Accessible.Button
                                Accessible.name: "Remove"
                                AppImage {
                                    anchors.centerIn: parent
                                    asset: "assets/icons/ic_bin.svg"
                                    imageWidth: 22
                                    imageHeight: 22
                                    tint: Theme.alert
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: page.cubit.onRemove(entry.index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
