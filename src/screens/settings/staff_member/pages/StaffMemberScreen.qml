import QtQuick
import Plumeo

// The page of "/staffMember": on a tablet the list in a side bar beside the right pane
// (introduction, new-member form or the selected member's record); on a phone the list.
Rectangle {
    id: page
    objectName: "staffMemberScreen"
    color: Theme.background

    property var route
    readonly property StaffMemberScreenModel screen: route ? route.holder : null
    readonly property bool tablet: DeviceClass.isTabletSize(width, height)

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { page.forceActiveFocus(); mouse.accepted = false }
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Staff Members"
        color: page.tablet ? Theme.accentStrong : Theme.surface
        chevronColor: page.tablet ? Theme.onAccent : Theme.icon
        titleComponent: Component {
            Text {
                text: "Staff Members"
                font: AppTextStyles.poppinsW600(18)
                color: page.tablet ? Theme.onAccent : Theme.text
            }
        }

        Item {
            objectName: "staffAddIcon"
            visible: !page.tablet && page.screen !== null && !page.screen.isStaffRole
            width: visible ? 48 : 0
            height: 56
            AppImage {
                anchors.centerIn: parent
                asset: "assets/icons/ic_add.svg"
                imageHeight: 26
            }
            MouseArea {
                anchors.fill: parent
                onClicked: page.screen.addStaff()
            }
            TapTarget {
                name: "Add Staff Member"
                handlesPointer: false
                onTapped: page.screen.addStaff()
            }
        }
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        SideBar {
            id: sideBar
            objectName: "staffSideBar"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: page.tablet ? Math.min(250, parent.width) : parent.width
            // On a phone the list is the page: no panel padding.
            padding: page.tablet ? 20 : 0

            AppButton {
                id: addButton
                objectName: "staffAddButton"
                visible: page.tablet && page.screen !== null && !page.screen.isStaffRole
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 0
                height: visible ? 44 : 0
                radius: 22
                centered: true
                text: "Add Staff Member"
                Accessible.name: "Add Staff Member"
                onTapped: page.screen.addStaff()
            }

            StaffListView {
                anchors.top: addButton.bottom
                anchors.topMargin: addButton.visible ? 12 : 0
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                screen: page.screen
            }

            Rectangle {
                visible: page.tablet
                anchors.right: parent.right
                anchors.rightMargin: -sideBar.padding
                y: -sideBar.padding
                width: 1
                height: parent.height + 2 * sideBar.padding
                color: Theme.fillStrong
            }
        }

        Item {
            id: pane
            objectName: "staffPane"
            visible: page.tablet
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: sideBar.right
            anchors.right: parent.right

            Column {
                objectName: "staffPaneIntro"
                visible: page.screen !== null && page.screen.mode === 0
                anchors.centerIn: parent
                width: parent.width - 80
                spacing: 12
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: page.screen && page.screen.isStaffRole ? "Manage your information" : "Manage your staff"
                    font: AppTextStyles.poppinsW600(22)
                    color: Theme.text
                }
                Text {
                    visible: page.screen !== null && !page.screen.isStaffRole
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "You can create new staff members or change the details, \nservices and work hours of existing staff member"
                    font: AppTextStyles.poppinsW400(14)
                    color: Theme.textSubtle
                }
            }

            Loader {
                objectName: "staffPaneAdd"
                active: page.tablet && page.screen !== null && page.screen.mode === 1
                FocusHandOver { active: parent.status === Loader.Ready }
                anchors.fill: parent
                sourceComponent: Component {
                    EnterNewStaff {
                        onFinished: page.screen.closeAddForm()
                    }
                }
            }

            Loader {
                objectName: "staffPaneRecord"
                anchors.fill: parent
                active: page.tablet && page.screen !== null && page.screen.mode === 2 && page.screen.record !== null
                FocusHandOver { active: parent.status === Loader.Ready }
                sourceComponent: Component {
                    StaffInfoPageTablet {
                        cubit: page.screen.record
                        initialSection: page.screen.isWorkingHour ? 2 : -1
                    }
                }
            }
        }
    }
}
