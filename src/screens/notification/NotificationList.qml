import QtQuick
import Plumeo

// The in-app notifications: loading dots, "Have no notifications", or the cards; a pull
// at the top refreshes.
Item {
    id: root
    objectName: "notificationList"
    property NotificationCubit cubit: null

    NotificationRows { id: rows; cubit: root.cubit }

    AppLoadingDot { anchors.centerIn: parent; visible: rows.loading }
    Text {
        anchors.centerIn: parent
        visible: !rows.loading && rows.count === 0
        text: "Have no notifications"
        color: Theme.textSecondary
        font: AppTextStyles.poppinsW400(15)
    }
    ListView {
        id: list
        anchors.fill: parent
        visible: !rows.loading && rows.count > 0
        clip: true
        spacing: 8
        model: rows
        onDragEnded: if (contentY < -60) root.cubit.refresh()
        delegate: Rectangle {
            required property int index
            required property bool unread
            required property string icon
            required property string time
            required property string label
            required property string content
            required property string rich
            objectName: "notificationCard" + index
            width: ListView.view.width
            height: Math.max(64, textColumn.implicitHeight + 20)
            radius: 10
            color: Theme.surface
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Rectangle {
                    objectName: "unreadDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8; height: 8; radius: 4
                    color: Theme.accentStrong
                    opacity: unread ? 1 : 0
                }
                AppImage {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: icon.length > 0
                    asset: icon
                    imageWidth: 22; imageHeight: 22
                }
                Column {
                    id: textColumn
                    width: root.width - 90
                    spacing: 4
                    Text { text: time; color: Theme.textSecondary; font: AppTextStyles.poppinsW400(12) }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.StyledText
                        text: rich
                        font: AppTextStyles.poppinsW400(14)
                    }
                }
            }
            TapHandler { onTapped: root.cubit.openAt(index) }
        }
    }
}
