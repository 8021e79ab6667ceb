import QtQuick
import Plumeo

// A conversation's avatar: a circle in the status colour at 15 % opacity with the
// customer's initials centred in the full colour (ConversationDto initials and
// avatarColor).
Rectangle {
    id: avatar
    property string initials: ""
    property color statusColor: Theme.conversationGrey
    property real size: 44

    width: size
    height: size
    radius: size / 2
    color: Qt.rgba(statusColor.r, statusColor.g, statusColor.b, 0.15)

    Text {
        objectName: "conversationAvatarInitials"
        anchors.centerIn: parent
        text: avatar.initials
        textFormat: Text.PlainText
        font: AppTextStyles.poppinsW600(15)
        color: avatar.statusColor
    }
}
