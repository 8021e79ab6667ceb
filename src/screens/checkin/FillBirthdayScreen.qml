import QtQuick
import Plumeo

// The kiosk's birthday step: month and day wheels; Next once both are picked, Skip
// leaves the birthday unset.
CheckinBaseView {
    id: page
    objectName: "FillBirthdayScreen"

    property var route
    readonly property CheckinCubit cubit: route ? route.holder : null
    property var picked: null

    title: "What is your birthday?"
    leadingIcon: "assets/icons/ic_back_grey.svg"
    skipAction: function() { page.cubit.skipStep(1) }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            spacing: 24

            Item {
                width: parent.width
                height: 96
                NextButton {
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    disabled: page.picked === null
                    onTapped: page.cubit.birthdayEntered(page.picked)
                }
            }

            BirthdayDatePickerView {
                anchors.horizontalCenter: parent.horizontalCenter
                width: page.width * 0.8
                height: Math.max(implicitHeight, page.height / 2)
                date: undefined
                onChanged: value => page.picked = value
            }
        }
    }
}
