import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Plumeo

// One appointment: its status and quick action, date and time, the customer's card, its
// services, note and history. A sheet on a phone, the side panel on a tablet.
Rectangle {
    id: root
    objectName: "appointmentDetailScreen"
    color: Theme.surface

    property var route
    property AppointmentDetailModel screen: route ? route.holder : null

    component IconButton: Item {
        id: iconButton
        property string asset: ""
        property string tint: Theme.icon
        property string name: ""
        signal clicked()
        width: 40
        height: 40
        AppImage {
            anchors.centerIn: parent
            asset: iconButton.asset
            imageWidth: 22
            imageHeight: 22
            tint: iconButton.tint
        }
        TapTarget {
            name: iconButton.name
            ringRadius: 20
            onTapped: iconButton.clicked()
        }
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.fill
    }

    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56

        // Escape closes an open status menu, else presses the close cross.
        function handleEscape() {
            if (menu.opened)
                menu.close()
            else
                root.screen.closePage()
            return true
        }

        IconButton {
            objectName: "detailClose"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            asset: "assets/icons/ic_close.svg"
            name: "Close"
            onClicked: root.screen.closePage()
        }
        Text {
            anchors.centerIn: parent
            text: "Appointment"
            font: AppTextStyles.poppinsW600(17)
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: root.screen !== null && root.screen.showActions
            IconButton {
                objectName: "detailDelete"
                asset: "assets/icons/ic_bin.svg"
                tint: Theme.alert
                name: "Delete appointment"
                onClicked: root.screen.remove()
            }
            IconButton {
                objectName: "detailEdit"
                asset: "assets/icons/ic_edit.svg"
                name: "Edit appointment"
                onClicked: root.screen.edit()
            }
        }
        Divider { anchors.bottom: parent.bottom }
    }

    AppLoadingDot {
        objectName: "detailLoading"
        anchors.centerIn: parent
        visible: root.screen !== null && root.screen.loading
    }

    Flickable {
        id: flick
        objectName: "detailBody"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.screen !== null && !root.screen.loading
        contentHeight: body.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            width: flick.width

            // Status, with its menu and the quick action.
            Item {
                objectName: "detailStatusArea"
                width: parent.width
                height: root.screen ? 64 : 0
                visible: height > 0

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 8
                    visible: root.screen !== null && root.screen.statusArea === "menu"

                    Item {
                        id: statusButton
                        objectName: "detailStatusButton"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Text {
                                id: statusText
                                objectName: "detailStatusLabel"
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.screen ? root.screen.statusLabel : ""
                                font: AppTextStyles.poppinsW600(16)
                                Accessible.ignored: true
                            }
                            AppImage {
                                objectName: "detailStatusChevron"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: root.screen !== null && root.screen.canOpenMenu
                                asset: "assets/icons/ic_chevron_down.svg"
                                imageWidth: 18
                                imageHeight: 18
                            }
                        }
                        // The status drop-down: a combo box showing the current status.
                        TapTarget {
                            role: Accessible.ComboBox
                            name: statusText.text
                            description: "Status"
                            active: root.screen !== null && root.screen.canOpenMenu
                            onTapped: menu.open()
                        }
                        Popup {
                            id: menu
                            objectName: "detailStatusMenu"
                            y: statusButton.height - 8
                            padding: 4
                            focus: true
                            // A hairline and a soft shadow lift the menu off the page.
                            background: Item {
                                // Three widening layers of the soft shadow, falling below.
                                Repeater {
                                    model: [6, 3, 1]
                                    Rectangle {
                                        required property int modelData
                                        x: -modelData
                                        y: modelData / 2
                                        width: parent.width + 2 * modelData
                                        height: parent.height + 2 * modelData
                                        radius: 8 + modelData
                                        color: Theme.shadow
                                    }
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    color: Theme.surface
                                    radius: 8
                                    border.color: Theme.popupBorder
                                }
                            }
                            contentItem: Column {
                                Repeater {
                                    model: root.screen ? root.screen.menuItems : []
                                    Rectangle {
                                        required property var modelData
                                        required property int index
                                        objectName: "detailStatusItem" + index
                                        width: 180
                                        height: 40
                                        radius: 6
                                        color: modelData.current ? Theme.accentTint : Theme.surface
                                        Text {
                                            x: 12
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: modelData.label
                                            font: modelData.current ? AppTextStyles.poppinsW600(14)
                                                                    : AppTextStyles.poppinsW400(14)
                                            color: modelData.current ? Theme.accentStrong : Theme.text
                                            Accessible.ignored: true
                                        }
                                        TapTarget {
                                            role: Accessible.MenuItem
                                            name: modelData.label
                                            checkable: true
                                            checked: modelData.current === true
                                            focus: index === 0
                                            ringRadius: 6
                                            onTapped: {
                                                menu.close()
                                                root.screen.chooseStatus(index)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Rectangle {
                        objectName: "detailQuickAction"
                        visible: root.screen !== null && root.screen.quickAction.length > 0
                        Layout.preferredHeight: 36
                        Layout.preferredWidth: quickText.implicitWidth + 32
                        radius: 18
                        color: Theme.accentStrong
                        Text {
                            id: quickText
                            objectName: "detailQuickActionText"
                            anchors.centerIn: parent
                            text: root.screen ? root.screen.quickAction : ""
                            font: AppTextStyles.poppinsW600(13)
                            color: Theme.onAccent
                            Accessible.ignored: true
                        }
                        TapTarget {
                            name: quickText.text
                            ringRadius: 18
                            onTapped: root.screen.nextStatus()
                        }
                    }
                }

                // A cancelled booking: the mark of a cancelled visit and its status, nothing
                // to choose.
                Row {
                    objectName: "detailCancelled"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    visible: root.screen !== null && root.screen.statusArea === "cancelled"
                    AppImage {
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "assets/icons/ic_rejected.svg"
                        imageWidth: 20
                        imageHeight: 20
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.screen ? root.screen.statusLabel : ""
                        font: AppTextStyles.poppinsW600(16)
                        color: Theme.dangerText
                    }
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 8
                    visible: root.screen !== null && root.screen.statusArea === "close"
                    Rectangle {
                        width: 15
                        height: 15
                        radius: 7.5
                        color: root.screen ? root.screen.dotColor : "transparent"
                    }
                    Text {
                        Layout.fillWidth: true
                        text: "Completed"
                        font: AppTextStyles.poppinsW600(16)
                    }
                    Rectangle {
                        objectName: "detailViewTicket"
                        Layout.preferredHeight: 36
                        Layout.preferredWidth: ticketText.implicitWidth + 32
                        radius: 18
                        color: Theme.accentStrong
                        Text {
                            id: ticketText
                            anchors.centerIn: parent
                            text: "VIEW TICKET"
                            font: AppTextStyles.poppinsW600(13)
                            color: Theme.onAccent
                            Accessible.ignored: true
                        }
                        TapTarget {
                            name: ticketText.text
                            ringRadius: 18
                            onTapped: root.screen.viewTicket()
                        }
                    }
                }
            }

            // Date and time in the shop's zone.
            Rectangle {
                width: parent.width
                height: 56
                color: Theme.accentTint
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    Text {
                        objectName: "detailDate"
                        Layout.fillWidth: true
                        text: root.screen ? root.screen.dateText : ""
                        elide: Text.ElideRight
                        font: AppTextStyles.poppinsW500(14)
                    }
                    Rectangle { width: 1; height: 24; color: Theme.border }
                    Text {
                        objectName: "detailTime"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        text: root.screen ? root.screen.timeText : ""
                        elide: Text.ElideRight
                        font: AppTextStyles.poppinsW500(14)
                    }
                }
            }

            Item {
                width: parent.width
                height: card.visible ? card.implicitHeight + 16 : 0
                visible: root.screen !== null && !root.screen.isFromHistory
                CustomerInfoView {
                    id: card
                    x: 16
                    y: 12
                    width: parent.width - 32
                    visible: parent.visible
                    readonly property var info: root.screen ? root.screen.customer : ({})
                    name: info.name || ""
                    phone: info.phone || ""
                    phoneCode: info.phoneCode || ""
                    email: info.email || ""
                    lastVisit: info.lastVisit
                    customerId: info.customerId || ""
                    points: info.points || 0
                    emailVerified: info.emailVerified || false
                    phoneVerified: info.phoneVerified || false
                    note: info.note || ""
                    onUpdatePoints: (total) => root.screen.updatePoints(total)
                }
            }

            Divider {}

            ServiceEntryView {
                objectName: "detailMainEntry"
                width: parent.width
                entry: root.screen ? root.screen.mainEntry : ({})
            }

            Item {
                objectName: "detailExpandExtras"
                width: parent.width
                height: 36
                visible: root.screen !== null && root.screen.hasExtras && !root.screen.extrasExpanded
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_keyboard_down_double.svg"
                    imageWidth: 24
                    imageHeight: 24
                    tint: Theme.accentStrong
                }
                TapTarget {
                    name: "Show more services"
                    onTapped: root.screen.expandExtras()
                }
            }

            Repeater {
                model: root.screen && root.screen.extrasExpanded ? root.screen.extraEntries : []
                Column {
                    required property var modelData
                    width: body.width
                    Divider {}
                    ServiceEntryView {
                        objectName: "detailExtraEntry"
                        width: parent.width
                        entry: modelData
                    }
                }
            }

            Divider {}

            Item {
                width: parent.width
                height: noteBox.visible ? noteBox.height + 16 : 0
                Rectangle {
                    id: noteBox
                    objectName: "detailNote"
                    x: 16
                    y: 12
                    width: parent.width - 32
                    height: noteText.implicitHeight + 20
                    visible: root.screen !== null && root.screen.note.length > 0
                    radius: 8
                    color: Theme.noteTint
                    Text {
                        id: noteText
                        x: 10
                        y: 10
                        width: parent.width - 20
                        text: root.screen ? root.screen.note : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: AppTextStyles.poppinsW400(13)
                    }
                }
            }

            Item {
                width: parent.width
                height: history.implicitHeight + 24
                AptHistoryDetail {
                    id: history
                    x: 16
                    y: 12
                    width: parent.width - 32
                    createdText: root.screen ? root.screen.createdText : ""
                    sourceText: root.screen ? root.screen.sourceText : ""
                    expanded: root.screen !== null && root.screen.historyExpanded
                    activities: root.screen ? root.screen.activities : null
                    onExpand: root.screen.expandHistory()
                }
            }
        }
    }

    // A changed status is spoken where the focus is.
    LiveAnnouncement {
        objectName: "detailStatusAnnouncement"
        text: root.screen ? "Status " + root.screen.statusLabel : ""
    }
}
