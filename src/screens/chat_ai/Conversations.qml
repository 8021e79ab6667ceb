import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The chat tab: one day's AI conversations with the day's counts, a status filter and the
// day's arrows. The holder is made with the tab's page and lives with the shell.
Rectangle {
    id: page
    objectName: "Conversations"

    property var route
    readonly property var st: inbox.state

    color: Theme.surface

    ConversationCubit {
        id: inbox
        objectName: "conversationCubit"
    }

    PickerPopover {
        id: calendar
        onDatePicked: (date) => inbox.onChangeDay(date)
    }

    // On a tablet the header and the list keep to the forms' centred column.
    Column {
        id: header
        x: (parent.width - width) / 2
        y: 12
        width: FormWidth.of(parent.width - 32)
        spacing: 12

        Text {
            text: "Conversations"
            font: AppTextStyles.poppinsW700(24)
        }

        Row {
            id: dateRow
            width: parent.width
            height: 40
            spacing: 8
            readonly property bool filtered: page.st.statusFilter >= 0

            component RoundButton: Rectangle {
                property string asset: ""
                signal tapped()
                width: 40
                height: 40
                radius: 20
                border.width: 1
                border.color: Theme.border
                AppImage { anchors.centerIn: parent; asset: parent.asset; imageWidth: 22; imageHeight: 22 }
                TapHandler { onTapped: parent.tapped() }
            }

            RoundButton {
                objectName: "previousDay"
                asset: "assets/icons/ic_chevron_left.svg"
                Accessible.name: "Previous day"
                onTapped: inbox.previousDay()
            }
            Rectangle {
                id: dateButton
                objectName: "dateButton"
                width: dateRow.width - 96 - (dateRow.filtered ? clearChip.width + 8 : 0)
                height: 40
                radius: 20
                border.width: 1
                border.color: Theme.outline
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    AppImage {
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "assets/icons/ic_calender_outline.svg"
                        imageWidth: 18
                        imageHeight: 18
                    }
                    Text {
                        objectName: "dateText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: inbox.dateText
                        font: AppTextStyles.poppinsW500(14)
                    }
                    AppImage {
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "assets/icons/ic_chevron_down.svg"
                        imageWidth: 16
                        imageHeight: 16
                    }
                }
                TapHandler {
                    onTapped: calendar.openCalendar(dateButton, page.st.dateValue, new Date(2000, 0, 1))
                }
            }
            RoundButton {
                objectName: "nextDay"
                asset: "assets/icons/ic_chevron_right.svg"
                Accessible.name: "Next day"
                onTapped: inbox.nextDay()
            }
            Rectangle {
                id: clearChip
                objectName: "clearFilter"
                visible: dateRow.filtered
                width: clearRow.implicitWidth + 20
                height: 32
                anchors.verticalCenter: parent.verticalCenter
                radius: 16
                color: Theme.fieldFill
                Row {
                    id: clearRow
                    anchors.centerIn: parent
                    spacing: 4
                    AppImage { asset: "assets/icons/ic_close.svg"; imageWidth: 14; imageHeight: 14; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: "Clear"; font: AppTextStyles.poppinsW500(13) }
                }
                TapHandler { onTapped: inbox.onClearSearchAndFilter() }
            }
        }

        Row {
            id: tiles
            width: parent.width
            spacing: 8
            Repeater {
                model: [
                    { status: 0, label: "AI handles", color: Theme.conversationGreen, tint: Theme.conversationGreenTint },
                    { status: 1, label: "Forwarding", color: Theme.conversationOrange, tint: Theme.conversationOrangeTint },
                    { status: 2, label: "Need review", color: Theme.conversationPurple, tint: Theme.conversationPurpleTint }
                ]
                Rectangle {
                    required property var modelData
                    readonly property bool selected: page.st.statusFilter === modelData.status
                    readonly property int count: modelData.status === 0 ? page.st.aiHandles
                                               : modelData.status === 1 ? page.st.forwarding
                                               : page.st.needReview
                    objectName: "statusTile" + modelData.status
                    width: (tiles.width - 16) / 3
                    height: 64
                    radius: 10
                    border.width: selected ? 2 : 1
                    border.color: selected ? modelData.color : Theme.border
                    color: selected ? modelData.tint : Theme.surface
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.label
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: String(count)
                            font: AppTextStyles.poppinsW700(18)
                            color: modelData.color
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.label
                            font: AppTextStyles.poppinsW500(12)
                            color: selected ? modelData.color : Theme.textMuted
                        }
                    }
                    TapHandler { onTapped: inbox.onSetStatus(modelData.status) }
                }
            }
        }
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: header.width + 32
        anchors.bottom: parent.bottom

        AppLoadingDot {
            anchors.centerIn: parent
            visible: page.st.initial
        }

        Column {
            objectName: "loadFailed"
            anchors.centerIn: parent
            spacing: 12
            visible: !page.st.initial && page.st.hasError && page.st.count === 0
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Failed to load conversations"
                font: AppTextStyles.poppinsW500(15)
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                padding: 10
                radius: 8
                text: "Tap to retry"
                textStyle: AppTextStyles.poppinsW500(14)
                onTapped: inbox.refresh()
            }
        }

        Column {
            objectName: "noConversations"
            anchors.centerIn: parent
            spacing: 8
            visible: !page.st.initial && !page.st.hasError && page.st.count === 0
            AppImage {
                anchors.horizontalCenter: parent.horizontalCenter
                asset: "assets/icons/ic_chat_v2.svg"
                imageWidth: 40
                imageHeight: 40
                tint: Theme.textMuted
            }
            Text {
                text: "No conversations"
                font: AppTextStyles.poppinsW500(15)
                color: Theme.textMuted
            }
        }

        ListView {
            id: list
            objectName: "conversationList"
            anchors.fill: parent
            visible: !page.st.initial && page.st.count > 0
            clip: true
            model: inbox.list
            onAtYEndChanged: if (atYEnd && count > 0) inbox.loadMore()
            onDragEnded: if (contentY < -80) inbox.refresh()
            delegate: Item {
                id: tile
                required property int index
                required property string name
                required property string time
                required property bool unread
                required property string initials
                required property color avatarColor
                required property string status
                required property color statusColor
                required property bool sms
                required property string summary
                objectName: "conversationTile" + index
                width: list.width
                height: content.height + 24

                Rectangle {
                    x: 10
                    y: 30
                    width: 8
                    height: 8
                    radius: 4
                    color: Theme.accentStrong
                    visible: tile.unread
                }
                ConversationAvatar {
                    id: avatar
                    x: 24
                    y: 12
                    initials: tile.initials
                    statusColor: tile.avatarColor
                }
                Column {
                    id: content
                    anchors.left: avatar.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    y: 12
                    spacing: 4
                    Item {
                        width: parent.width
                        height: nameText.implicitHeight
                        Text {
                            id: nameText
                            anchors.left: parent.left
                            anchors.right: timeText.left
                            anchors.rightMargin: 8
                            text: tile.name
                            textFormat: Text.PlainText
                            font: AppTextStyles.poppinsW600(15)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Text {
                            id: timeText
                            anchors.right: parent.right
                            text: tile.time
                            font: AppTextStyles.poppinsW400(12)
                            color: Theme.textMuted
                        }
                    }
                    Row {
                        spacing: 6
                        visible: tile.status.length > 0 || tile.sms
                        Rectangle {
                            visible: tile.status.length > 0
                            width: badgeRow.implicitWidth + 16
                            height: 22
                            radius: 11
                            color: Qt.rgba(tile.statusColor.r, tile.statusColor.g, tile.statusColor.b, 0.12)
                            Row {
                                id: badgeRow
                                anchors.centerIn: parent
                                spacing: 4
                                Rectangle { width: 6; height: 6; radius: 3; color: tile.statusColor; anchors.verticalCenter: parent.verticalCenter }
                                Text { text: tile.status; font: AppTextStyles.poppinsW600(11); color: tile.statusColor }
                            }
                        }
                        Rectangle {
                            objectName: "smsPill"
                            visible: tile.sms
                            width: smsRow.implicitWidth + 16
                            height: 22
                            radius: 11
                            color: Theme.conversationGreen
                            Row {
                                id: smsRow
                                anchors.centerIn: parent
                                spacing: 4
                                AppImage { asset: "assets/icons/ic_chat_v2.svg"; imageWidth: 12; imageHeight: 12; tint: Theme.onAccent; anchors.verticalCenter: parent.verticalCenter }
                                Text { text: "SMS"; font: AppTextStyles.poppinsW600(11); color: Theme.onAccent }
                            }
                        }
                    }
                    Text {
                        width: parent.width
                        text: tile.summary
                        textFormat: Text.PlainText
                        font: AppTextStyles.poppinsW400(13)
                        color: Theme.textBody
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    x: 24
                    width: parent.width - 24
                    height: 1
                    color: Theme.fill
                }
                TapHandler { onTapped: inbox.openConversation(tile.index) }
            }
        }
    }
}
