import QtQuick
import Plumeo

// "Staff Members" of a new shop: the members created so far, "Add more", and "Done", which
// finishes the registration.
Rectangle {
    id: page
    objectName: "staffMemberForCreateShop"

    property var route
    readonly property StaffMemberForCreateShopCubit cubit: route ? route.holder : null
    readonly property bool canDone: cubit ? cubit.canDone : false

    color: Theme.fillLight

    MyAppBar {
        id: bar
        width: parent.width
        title: "Staff Members"
        bottomLine: true

        Text {
            objectName: "staffMembersDone"
            anchors.verticalCenter: parent.verticalCenter
            text: "Done"
            font: AppTextStyles.poppinsW500(16)
            color: page.canDone ? Theme.accentStrong : Theme.textDisabled
            rightPadding: 16
            Accessible.role: Accessible.Button
            Accessible.name: "Done"
            MouseArea { anchors.fill: parent; onClicked: if (page.cubit) page.cubit.done() }
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 16

            Repeater {
                model: page.cubit ? page.cubit.rows : []

                Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "staffMemberRow" + index
                    width: column.width
                    height: 56
                    radius: 10
                    color: Theme.surface
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 16
                        spacing: 12
                        Rectangle { width: 30; height: 30; radius: 15; color: Theme.fillStrong }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: column.width - 90
                            elide: Text.ElideRight
                            text: modelData.name
                            textFormat: Text.PlainText
                            font: AppTextStyles.poppinsW500(15)
                            color: Theme.textHeading
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: page.cubit.openMember(index) }
                }
            }

            AppButton {
                objectName: "staffMembersAddMore"
                anchors.horizontalCenter: parent.horizontalCenter
                centered: true
                width: 123
                height: 44
                radius: 22
                color: Theme.textHeading
                text: "Add more"
                textStyle: AppTextStyles.poppinsW500(14)
                Accessible.role: Accessible.Button
                Accessible.name: "Add more"
                onTapped: if (page.cubit) page.cubit.openMember(-1)
            }
        }
    }
}
