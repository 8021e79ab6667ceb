import QtQuick
import QtQuick.Layouts
import Plumeo

// The Activity tab (and "/activities"): the notifications and, for owners, the audit trail
// by day with its quick filters. The permission gate runs whenever the page shows.
Rectangle {
    id: root
    objectName: "ActivityPage"

    property var route
    readonly property NotificationCubit notifications: MyApp.notificationCubit
    color: Theme.background

    ActivityCubit { id: activity }

    onVisibleChanged: activity.onVisibilityChanged(visible)
    Component.onCompleted: {
        activity.onVisibilityChanged(visible)
        firstFrame.start()
    }
    Timer { id: firstFrame; interval: 0; onTriggered: activity.afterFirstFrame() }

    Text {
        objectName: "activityNoPermission"
        anchors.centerIn: parent
        visible: !activity.allowed
        text: "You have no permission"
        font: AppTextStyles.poppinsW500(16)
    }

    // On a tablet the page keeps to the forms' centred column.
    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width - 24)
        visible: activity.allowed
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Text {
                visible: activity.isStaff
                text: "Notification"
                font: AppTextStyles.poppinsW600(20)
            }
            AppDropdownButton {
                objectName: "activityPageDropdown"
                visible: !activity.isStaff
                Layout.preferredWidth: 200
                Layout.preferredHeight: 44
                hintText: "Select Page"
                items: ["Notification", "Activities"]
                selectedValue: activity.curPage === 0 ? "Notification" : "Activities"
                onChanged: (item) => activity.onChangePage(item === "Activities" ? 1 : 0)
            }
            Item { Layout.fillWidth: true }
            Row {
                objectName: "readAllButton"
                visible: activity.curPage === 0
                spacing: 6
                readonly property bool active: root.notifications && root.notifications.unreadCount > 0
                AppImage {
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "assets/icons/ic_checked.svg"
                    imageWidth: 18; imageHeight: 18
                    tint: parent.active ? Theme.accentStrong : Theme.textMuted
                }
                Text {
                    text: "Read all"
                    color: parent.active ? Theme.accentStrong : Theme.textMuted
                    font: AppTextStyles.poppinsW500(15)
                }
                TapHandler { onTapped: if (parent.active) root.notifications.readAll() }
            }
        }

        NotificationList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: activity.curPage === 0
            cubit: root.notifications
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: activity.curPage === 1
            spacing: 8
            Row {
                spacing: 8
                Repeater {
                    model: ["All", "Create", "Edit", "Delete"]
                    Rectangle {
                        required property string modelData
                        required property int index
                        objectName: "activityChip" + modelData
                        width: chipText.implicitWidth + 28
                        height: 34
                        radius: 17
                        color: activity.typeIndex === index ? Theme.accentStrong : Theme.fillStrong
                        Text {
                            id: chipText
                            anchors.centerIn: parent
                            text: modelData
                            color: activity.typeIndex === index ? Theme.onAccent : Theme.textSecondary
                            font: AppTextStyles.poppinsW500(14)
                        }
                        TapHandler { onTapped: activity.onSelectQuickFilter(index) }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                AppLoadingDot { anchors.centerIn: parent; visible: activity.isLoading }
                Text {
                    anchors.centerIn: parent
                    visible: !activity.isLoading && activity.rows.dayCount === 0
                    text: "Have no records"
                    color: Theme.textSecondary
                    font: AppTextStyles.poppinsW400(15)
                }
                ListView {
                    anchors.fill: parent
                    visible: !activity.isLoading
                    clip: true
                    spacing: 6
                    model: activity.rows
                    delegate: ActivityTrailRow {
                        width: ListView.view.width
                        onDayTapped: section => activity.rows.toggle(section)
                        onRecordTapped: (section, record) => activity.openRecord(section, record)
                    }
                }
            }
        }
    }
}
