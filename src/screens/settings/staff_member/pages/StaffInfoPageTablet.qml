import QtQuick
import Plumeo

// A staff member's record beside the staff list: the header (photo, first name, the
// archive menu) over a column of section tabs and the chosen section.
Item {
    id: root
    objectName: "staffInfoPageTablet"

    property StaffMemberDetailCubit cubit: null
    // The section to show first (an index of the full list), or -1 for Details.
    property int initialSection: -1
    property int section: 0

    // Set after the first frame, as the page area exists only then.
    Timer {
        interval: 0
        running: root.initialSection >= 0
        onTriggered: root.section = root.initialSection
    }

    AppLoadingDot {
        anchors.centerIn: parent
        width: 80
        height: 40
        visible: root.cubit !== null && root.cubit.isLoading
    }
    Text {
        objectName: "staffRecordMissing"
        anchors.centerIn: parent
        visible: root.cubit !== null && !root.cubit.isLoading && !root.cubit.hasStaff
        text: "Cannot get staff member information"
        font: AppTextStyles.poppinsW400(14)
        color: Theme.textSubtle
    }

    Item {
        anchors.fill: parent
        visible: root.cubit !== null && !root.cubit.isLoading && root.cubit.hasStaff

        Item {
            id: header
            objectName: "staffRecordHeader"
            width: parent.width
            height: 150

            PickAvatarWidget {
                id: avatar
                objectName: "staffRecordAvatar"
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                size: 90
                initialAvatar: root.cubit ? root.cubit.avatar : ""
                onChanged: (address) => root.cubit.reportAvatar(address)
            }
            Text {
                objectName: "staffRecordName"
                anchors.left: avatar.right
                anchors.leftMargin: 20
                anchors.right: more.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.cubit ? root.cubit.firstName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: AppTextStyles.poppinsW600(28)
                color: Theme.text
            }
            Rectangle {
                id: more
                objectName: "staffArchiveMenu"
                visible: root.cubit !== null && root.cubit.canArchive
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                radius: 8
                border.color: Theme.border
                Accessible.role: Accessible.Button
                Accessible.name: "More"
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_dots.svg"
                    imageHeight: 22
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: menu.visible = !menu.visible
                }
            }
            Rectangle {
                id: menu
                objectName: "staffArchiveMenuList"
                visible: false
                z: 5
                anchors.right: more.right
                anchors.top: more.bottom
                anchors.topMargin: 4
                width: 160
                height: 44
                radius: 8
                color: Theme.surface
                border.color: Theme.border
                Text {
                    objectName: "staffArchiveEntry"
                    anchors.fill: parent
                    leftPadding: 16
                    verticalAlignment: Text.AlignVCenter
                    text: root.cubit && root.cubit.isArchived ? "Re-activate" : "Archive"
                    color: root.cubit && root.cubit.isArchived ? Theme.text : Theme.dangerText
                    font: AppTextStyles.poppinsW500(14)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        menu.visible = false
                        root.cubit.archivePressed()
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.fill
            }
        }

        Column {
            id: tabColumn
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.topMargin: 12
            width: Math.min(300, parent.width * 0.3)
            Repeater {
                model: root.cubit ? root.cubit.tabs : []
                Item {
                    required property var modelData
                    objectName: "staffTab" + modelData.tab
                    width: tabColumn.width
                    height: 48
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData.label
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        font: root.section === modelData.tab ? AppTextStyles.poppinsW700(15)
                                                             : AppTextStyles.poppinsW400(15)
                        color: root.section === modelData.tab ? Theme.text : Theme.textMuted
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.section = modelData.tab
                    }
                }
            }
        }

        Rectangle {
            objectName: "staffSectionBox"
            anchors.top: header.bottom
            anchors.left: tabColumn.right
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            radius: 12
            color: Theme.surface
            clip: true

            Loader {
                objectName: "staffSectionPage"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.margins: 8
                width: FormWidth.of(parent.width - 16)
                active: root.cubit !== null && root.cubit.hasStaff
                source: StaffSectionPages.tabletPage(root.section)
                onLoaded: {
                    if (item.hasOwnProperty("staff"))
                        item.staff = Qt.binding(() => root.cubit ? root.cubit.sectionStaff : undefined)
                    if (item.hasOwnProperty("staffId"))
                        item.staffId = Qt.binding(() => root.cubit ? root.cubit.staffId : "")
                }
            }
        }
    }
}
