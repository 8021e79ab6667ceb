import QtQuick
import Plumeo

// The shop's weekly booking hours and its time zone. Settings mode saves them; the new
// shop's mode hands them to the registration with "Next" and has no back control.
Rectangle {
    id: page
    objectName: "BusinessHourPage"

    property var route
    readonly property BookingHourCubit cubit: route ? route.holder : null

    color: Theme.surface

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Business Hours"
        bottomLine: true
        showBack: page.cubit ? !page.cubit.isCreateShop : true
        backAction: function() { page.cubit.onBack() }

        SaveAction {
            objectName: "businessHoursAction"
            text: page.cubit && page.cubit.isCreateShop ? "Next" : "Save"
            active: page.cubit ? (page.cubit.isCreateShop || page.cubit.haveChange) : false
            onTapped: page.cubit.isCreateShop ? page.cubit.next() : page.cubit.save()
        }
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width)

        Column {
            id: zoneBlock
            x: 16
            y: 16
            width: body.width - 32
            spacing: 8

            Text {
                text: "Timezone"
                font: AppTextStyles.poppinsW500(15)
                color: Theme.text
            }
            Rectangle {
                objectName: "timezoneField"
                width: parent.width
                height: 48
                radius: 8
                color: Theme.surface
                border.width: 1
                border.color: page.cubit && page.cubit.timezoneIsEmpty ? Theme.alert : Theme.outline
                Accessible.role: Accessible.Button
                Accessible.name: "Timezone"

                Text {
                    objectName: "timezoneText"
                    anchors.left: parent.left
                    anchors.right: chevron.left
                    anchors.leftMargin: 12
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.cubit ? page.cubit.timezoneText : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: AppTextStyles.poppinsW400(15)
                    color: Theme.text
                }
                AppImage {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "assets/icons/ic_chevron_down.svg"
                    imageWidth: 20
                    imageHeight: 20
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.cubit.openTimezoneSheet()
                }
            }
        }

        ListView {
            id: week
            objectName: "bookingHoursList"
            anchors.top: zoneBlock.bottom
            anchors.topMargin: 16
            anchors.bottom: parent.bottom
            width: body.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.cubit ? page.cubit.rows : []

            delegate: Item {
                required property var modelData
                objectName: "bookingHourRow" + modelData.day
                width: week.width
                height: 72

                Item {
                    objectName: "bookingHourTimes"
                    anchors.left: parent.left
                    anchors.right: daySwitch.left
                    anchors.leftMargin: 16
                    anchors.rightMargin: 12
                    height: parent.height
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: 4
                        Text {
                            text: modelData.name
                            font: AppTextStyles.poppinsW500(16)
                            color: Theme.text
                        }
                        Text {
                            objectName: "bookingHourTimesText"
                            text: modelData.times
                            font: AppTextStyles.poppinsW400(14)
                            color: modelData.open ? Theme.textHeading : Theme.textMuted
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.cubit.pickTimes(modelData.day)
                    }
                }
                AppSwitchButton {
                    id: daySwitch
                    objectName: "bookingHourSwitch"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    value: modelData.open
                    Accessible.name: modelData.name + " open"
                    onChanged: (v) => page.cubit.setDayOpen(modelData.day, v)
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    x: 16
                    width: parent.width - 32
                    height: 1
                    color: Theme.fill
                }
            }
        }
    }
}
