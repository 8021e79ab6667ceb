import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// What the kiosk asks of a walk-in customer and how check-ins count.
Rectangle {
    id: page
    objectName: "CheckInSetting"

    property var route
    readonly property CheckInSettingCubit cubit: route ? route.holder : null
    readonly property var st: cubit ? cubit.state : null

    color: Theme.surface

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Check-in"
        bottomLine: true

        SaveAction {
            objectName: "checkInSettingSave"
            active: page.cubit ? page.cubit.saveEnabled : false
            onTapped: page.cubit.save()
        }
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: (scroller.width - width) / 2
            y: 8
            width: FormWidth.of(scroller.width - 32)
            visible: page.st !== null

            Repeater {
                model: [
                    { title: "Email Required", description: "Required customers email when check-in",
                      flag: "isCheckinEmailRequired", action: "onCheckinEmail" },
                    { title: "Service Required", description: "Required select service when check-in.",
                      flag: "isCheckinProductRequired", action: "onCheckinProduct" },
                    { title: "Staff Required", description: "Required select staff when check-in.",
                      flag: "isCheckinProviderRequired", action: "onCheckinProvider" },
                    { title: "Birthday Required", description: "Required customers birthday when check-in.",
                      flag: "isCheckinBirthDayRequired", action: "onCheckinBirthDay" },
                    { title: "Show customer check in",
                      description: "To view all customer check-in on your calendar, click turn on.",
                      flag: "showCheckInAppointment", action: "onShowCheckInAppointment" },
                    { title: "Auto add point", description: "Enable auto point addition",
                      flag: "isAddPointWhenCheckin", action: "onAddPointWhenCheckin" }
                ]
                Column {
                    required property var modelData
                    required property int index
                    width: column.width
                    SettingDivider { width: column.width; visible: index > 0 }
                    OptionSetting {
                        objectName: "checkInOption" + index
                        width: column.width
                        title: modelData.title
                        description: modelData.description
                        value: page.st ? page.st[modelData.flag] : false
                        onToggled: page.cubit[modelData.action]()
                    }
                }
            }

            Column {
                width: column.width
                visible: page.st ? page.st.isAddPointWhenCheckin : false
                spacing: 12
                topPadding: 16

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "Each time a customer check in success, they earn points based on the setting"
                    font: AppTextStyles.poppinsW400(14)
                    color: Theme.textMuted
                }
                Rectangle {
                    objectName: "pointsCard"
                    width: parent.width
                    height: pointsColumn.height + 32
                    radius: 12
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.divider
                    Column {
                        id: pointsColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 8
                        Text {
                            text: "Points"
                            font: AppTextStyles.poppinsW500(14)
                            color: Theme.text
                        }
                        SettingTextField {
                            objectName: "pointsField"
                            width: parent.width
                            controller: page.cubit ? page.cubit.points : null
                            digitsOnly: 9
                        }
                    }
                }
            }
        }
    }
}
