import QtQuick
import Plumeo

// The page of "/chatScreen": a conversation's outcome, its messages (newest at the
// bottom, older ones loaded at the top end) and the shop's answer field.
Rectangle {
    id: page
    objectName: "chatScreen"
    color: Theme.surface

    property var route
    readonly property ChatCubit cubit: route ? route.holder : null

    component Avatar: Rectangle {
        width: 40
        height: 40
        radius: 20
        color: page.cubit ? page.cubit.avatarColor : Theme.conversationGrey
        Text {
            anchors.centerIn: parent
            text: page.cubit ? page.cubit.initials : ""
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW600(14)
            color: Theme.onAccent
        }
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        bottomLine: true
        centerTitle: false
        titleComponent: Row {
            spacing: 10
            Avatar { anchors.verticalCenter: parent.verticalCenter }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "chatCustomerName"
                    text: page.cubit ? page.cubit.customerName : ""
                    textFormat: Text.PlainText
                    font: AppTextStyles.poppinsW600(16)
                    color: Theme.text
                }
                Text {
                    objectName: "chatCustomerPhone"
                    text: page.cubit ? page.cubit.phoneText : ""
                    font: AppTextStyles.poppinsW400(13)
                    color: Theme.textSubtle
                }
            }
        }
        Item {
            objectName: "chatCall"
            width: 48
            height: 56
            Accessible.role: Accessible.Button
            Accessible.name: "Call"
            AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_phone.svg"; imageHeight: 22; tint: page.cubit && page.cubit.readOnly ? Theme.textDisabled : Theme.accentStrong }
            MouseArea { anchors.fill: parent; onClicked: page.cubit.call() }
        }
    }

    AppLoadingDot {
        objectName: "chatLoading"
        anchors.centerIn: parent
        width: 80
        height: 40
        visible: page.cubit !== null && page.cubit.isLoading
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: page.cubit !== null && !page.cubit.isLoading

        Column {
            id: outcome
            objectName: "chatOutcome"
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 8
            Item {
                width: parent.width
                height: 24
                Text { anchors.verticalCenter: parent.verticalCenter; text: "OUTCOME"; font: AppTextStyles.poppinsW700(16); color: Theme.textMuted }
                Rectangle {
                    objectName: "chatOutcomeBadge"
                    visible: page.cubit !== null && page.cubit.statusText.length > 0
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeRow.implicitWidth + 16
                    height: 22
                    radius: 11
                    color: page.cubit ? Qt.rgba(page.cubit.statusColor.r, page.cubit.statusColor.g, page.cubit.statusColor.b, 0.12) : "transparent"
                    Row {
                        id: badgeRow
                        anchors.centerIn: parent
                        spacing: 4
                        Rectangle { width: 6; height: 6; radius: 3; color: page.cubit ? page.cubit.statusColor : "transparent"; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: page.cubit ? page.cubit.statusText : ""; font: AppTextStyles.poppinsW600(11); color: page.cubit ? page.cubit.statusColor : Theme.text }
                    }
                }
            }
            Flickable {
                id: bookings
                width: parent.width
                height: Math.min(130, bookingColumn.implicitHeight)
                contentHeight: bookingColumn.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: bookingColumn
                    width: bookings.width
                    Repeater {
                        model: page.cubit ? page.cubit.bookings : []
                        Column {
                            id: booking
                            required property var modelData
                            required property int index
                            width: bookingColumn.width
                            topPadding: index > 0 ? 6 : 0
                            Rectangle { visible: booking.index > 0; width: parent.width; height: 1; color: Theme.divider }
                            Repeater {
                                model: [["Service", booking.modelData.service], ["Date", booking.modelData.date], ["Tech", booking.modelData.tech]]
                                Row {
                                    required property var modelData
                                    spacing: 8
                                    Text { width: 70; text: modelData[0]; font: AppTextStyles.poppinsW500(13); color: Theme.textSubtle }
                                    Text { width: bookingColumn.width - 78; text: modelData[1]; textFormat: Text.PlainText; elide: Text.ElideRight; font: AppTextStyles.poppinsW400(13); color: Theme.text }
                                }
                            }
                        }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
        }

        ListView {
            id: list
            objectName: "chatMessages"
            anchors.top: outcome.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: answer.top
            clip: true
            spacing: 6
            verticalLayoutDirection: ListView.BottomToTop
            model: page.cubit ? page.cubit.messages : null

            onMovementStarted: answerField.focus = false
            onAtYBeginningChanged: if (atYBeginning && count > 0) page.cubit.onReachedOldest()
            onDragEnded: page.cubit.onPulled(verticalOvershoot)

            // The progress row sits at the top end, above the oldest loaded message.
            footer: Item {
                objectName: "chatProgress"
                width: list.width
                height: page.cubit && !page.cubit.isFinished ? 48 : 0
                visible: height > 0
                AppLoading { anchors.centerIn: parent }
            }

            delegate: Column {
                id: item
                required property int index
                required property string text
                required property bool incoming
                required property bool showAvatar
                required property string dateLine
                required property string time
                required property string channel
                required property bool failed
                objectName: "chatMessage" + index
                width: list.width
                spacing: 6

                Text {
                    visible: item.dateLine.length > 0
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: item.dateLine
                    font: AppTextStyles.poppinsW400(12)
                    color: Theme.textMuted
                }
                Item {
                    width: parent.width
                    height: Math.max(bubble.height, 40)
                    Item {
                        id: avatarSpace
                        x: 12
                        width: item.incoming ? 40 : 0
                        height: 40
                        Avatar { visible: item.incoming && item.showAvatar }
                    }
                    Column {
                        id: timeColumn
                        anchors.bottom: bubble.bottom
                        x: item.incoming ? bubble.x + bubble.width + 6 : bubble.x - width - 6
                        Text { anchors.right: item.incoming ? undefined : parent.right; text: item.time; font: AppTextStyles.poppinsW400(10); color: Theme.textMuted }
                        Text { anchors.right: item.incoming ? undefined : parent.right; visible: item.channel.length > 0; text: item.channel; textFormat: Text.PlainText; font: AppTextStyles.poppinsW400(10); color: Theme.textMuted }
                    }
                    Rectangle {
                        id: bubble
                        objectName: "chatBubble"
                        readonly property real maxWidth: list.width * 0.7
                        x: item.incoming ? avatarSpace.x + 48 : list.width - width - 12
                        width: Math.min(maxWidth, label.implicitWidth + 24)
                        height: label.implicitHeight + 16
                        radius: 12
                        color: item.incoming ? Theme.accentTint : Theme.fillLight
                        border.width: item.incoming ? 0 : 1
                        border.color: Theme.border
                        Text {
                            id: label
                            x: 12
                            y: 8
                            width: Math.min(implicitWidth, bubble.maxWidth - 24)
                            text: item.text
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: AppTextStyles.poppinsW400(14)
                            color: Theme.text
                        }
                    }
                }
                Text {
                    objectName: "chatRetry"
                    visible: item.failed
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    text: "Not sent. Tap to retry."
                    font: AppTextStyles.poppinsW500(12)
                    color: Theme.dangerText
                    MouseArea { anchors.fill: parent; onClicked: page.cubit.retry(item.index) }
                }
            }
        }

        Rectangle {
            id: answer
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 64
            color: Theme.surface
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 10
                radius: 22
                border.color: Theme.outline
                TextInput {
                    id: answerField
                    objectName: "chatAnswer"
                    anchors.left: parent.left
                    anchors.right: sendButton.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    readOnly: page.cubit === null || page.cubit.readOnly
                    font: AppTextStyles.poppinsW400(14)
                    text: page.cubit ? page.cubit.text : ""
                    onTextEdited: page.cubit.text = text
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: answerField.text.length === 0
                        text: "Enter message"
                        font: AppTextStyles.poppinsW400(14)
                        color: Theme.textMuted
                    }
                }
                Item {
                    id: sendButton
                    objectName: "chatSend"
                    anchors.right: parent.right
                    width: 44
                    height: parent.height
                    Accessible.role: Accessible.Button
                    Accessible.name: "Send"
                    AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_send.svg"; imageHeight: 22; tint: page.cubit && page.cubit.canSend ? Theme.accentStrong : Theme.textDisabled }
                    MouseArea {
                        anchors.fill: parent
                        enabled: page.cubit !== null && page.cubit.canSend
                        onClicked: page.cubit.onAddNewMessage()
                    }
                }
            }
        }
    }
}
