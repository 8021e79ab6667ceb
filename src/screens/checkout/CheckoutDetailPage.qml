import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Plumeo

// The checkout detail: header or ticket bar, the customer, the lines with their staff,
// and the subtotal bar; while a line is being priced, its editor with the keypad.
Item {
    id: root
    objectName: "checkoutDetailPage"

    property CheckoutPageModel model: null
    property bool tablet: false
    readonly property bool ready: model !== null

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header: "Checkout" with CANCEL, or the ticket bar once paid.
        AppHeader {
            Layout.fillWidth: true
            Layout.preferredHeight: root.tablet ? 56 : 64
            visible: root.ready && !root.model.isCompleted
            title: "Checkout"
            onCancel: root.model.cancel()
        }
        Rectangle {
            objectName: "ticketBar"
            z: 1  // its menu opens over the content below
            Layout.fillWidth: true
            Layout.preferredHeight: root.tablet ? 56 : 64
            visible: root.ready && root.model.isCompleted
            color: root.tablet ? Theme.fillLight : Theme.accentStrong
            Item {
                objectName: "ticketBack"
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_chevron_left.svg"
                    imageWidth: 24
                    imageHeight: 24
                    tint: root.tablet ? Theme.text : Theme.onAccent
                }
                TapTarget {
                    name: "Back"
                    onTapped: root.model.cancel()
                }
            }
            Text {
                objectName: "ticketText"
                anchors.centerIn: parent
                text: root.ready ? root.model.ticketText : ""
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW500(root.tablet ? 14 : 16)
                color: root.tablet ? Theme.text : Theme.onAccent
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item {
                id: menuIcon
                anchors.right: parent.right
                anchors.rightMargin: root.tablet ? 32 : 8
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_dots_vertical.svg"
                    imageWidth: 24
                    imageHeight: 24
                    tint: root.tablet ? Theme.text : Theme.onAccent
                }
                TapTarget {
                    name: "Menu"
                    onTapped: reopenMenu.visible = !reopenMenu.visible
                }
            }
            Rectangle {
                id: reopenMenu
                objectName: "reopenMenu"
                visible: false
                z: 10
                anchors.top: parent.bottom
                anchors.right: parent.right
                anchors.rightMargin: 12
                width: 140
                height: 44
                radius: 6
                color: Theme.surface
                border.color: Theme.border
                Text {
                    anchors.centerIn: parent
                    text: "Reopen"
                    font: AppTextStyles.poppinsW400(14)
                    Accessible.ignored: true
                }
                TapTarget {
                    name: "Reopen"
                    ringRadius: 6
                    onTapped: {
                        reopenMenu.visible = false
                        root.model.reopen()
                    }
                }
            }
        }

        // Loading, or the content.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AppLoadingDot {
                anchors.centerIn: parent
                visible: root.ready && root.model.isLoading
            }

            Text {
                objectName: "checkoutNotLoaded"
                anchors.centerIn: parent
                visible: root.ready && !root.model.isLoading && !root.model.hasRecord
                text: "Checkout could not be loaded"
                font: AppTextStyles.poppinsW400(16)
                color: Theme.textMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                visible: root.ready && !root.model.isLoading && root.model.hasRecord

                // The customer: a search row, or the customer's card.
                Rectangle {
                    objectName: "searchCustomerRow"
                    Layout.fillWidth: true
                    Layout.margins: 16
                    Layout.preferredHeight: 48
                    visible: root.ready && !root.model.hasCustomer
                    radius: 8
                    border.color: Theme.outline
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Search or add customer"
                        font: AppTextStyles.poppinsW400(14)
                        color: Theme.textMuted
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: "+"
                        font.pixelSize: 22
                        color: Theme.accentStrong
                    }
                    TapTarget {
                        name: "Search or add customer"
                        active: root.ready && !root.model.isCompleted
                        onTapped: root.model.chooseCustomer()
                    }
                }
                CustomerInfoView {
                    objectName: "checkoutCustomerCard"
                    Layout.fillWidth: true
                    Layout.margins: 16
                    visible: root.ready && root.model.hasCustomer
                    readonly property var info: root.ready ? root.model.customer : ({})
                    name: info.name || ""
                    phone: info.phone || ""
                    phoneCode: info.phoneCode || ""
                    email: info.email || ""
                    avatar: info.avatar || ""
                    lastVisit: info.lastVisit
                    customerId: info.customerId || ""
                    points: info.points || 0
                    emailVerified: info.emailVerified || false
                    phoneVerified: info.phoneVerified || false
                    note: info.note || ""
                    canDelete: root.ready && !root.model.isCompleted
                    onDeleted: root.model.removeCustomer()
                    onUpdatePoints: (total) => root.model.updatePoints(total)
                }

                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.divider }

                // The lines (or the editor of one line).
                // A checkout has a few lines: one column of them with the footer under
                // them, so that Tab and assistive technology meet them in reading order.
                Flickable {
                    id: lineList
                    objectName: "checkoutLines"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    visible: root.ready && root.model.expandedLineId === ""
                    contentWidth: width
                    contentHeight: linesColumn.height
                    boundsBehavior: Flickable.StopAtBounds
                    // Each change hands the lines over anew: the focused control is kept.
                    FocusKeeper {}
                    Column {
                        id: linesColumn
                        width: lineList.width
                        Repeater {
                            model: root.ready ? root.model.lines : []
                            CheckoutLineView {
                                required property var modelData
                                width: lineList.width
                                line: modelData
                                completed: root.model.isCompleted
                                pageModel: root.model
                            }
                        }
                        Column {
                            width: lineList.width
                            Rectangle {
                                visible: root.ready && !root.model.isCompleted
                                width: parent.width
                                height: 52
                                color: Theme.surface
                                Text {
                                    objectName: "addServiceButton"
                                    anchors.left: parent.left
                                    anchors.leftMargin: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "+  ADD SERVICE"
                                    font: AppTextStyles.poppinsW500(14)
                                    color: Theme.accentStrong
                                    Accessible.ignored: true
                                }
                                TapTarget {
                                    name: "ADD SERVICE"
                                    ringRadius: 0
                                    onTapped: root.model.addService()
                                }
                            }
                            // The payment summary of a paid checkout: the totals, a divider,
                            // the payments, then the booking's activity.
                            Repeater {
                                model: root.ready && root.model.isCompleted ? root.model.summaryRows : []
                                // A row of a title and an amount; the divider row is the line.
                                Rectangle {
                                    required property var modelData
                                    x: modelData.divider ? 16 : 0
                                    width: lineList.width - 2 * x
                                    height: modelData.divider ? 1 : 36
                                    color: modelData.divider ? Theme.fill : "transparent"
                                    Text {
                                        visible: !modelData.divider
                                        anchors.left: parent.left
                                        anchors.leftMargin: 16
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: modelData.title
                                        textFormat: Text.PlainText
                                        font: modelData.bold ? AppTextStyles.poppinsW600(15) : AppTextStyles.poppinsW400(15)
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                    }
                                    Text {
                                        visible: !modelData.divider
                                        anchors.right: parent.right
                                        anchors.rightMargin: 16
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: modelData.amountText
                                        font: modelData.bold ? AppTextStyles.poppinsW600(15) : AppTextStyles.poppinsW400(15)
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                    }
                                }
                            }
                            Item {
                                visible: root.ready && root.model.isCompleted
                                width: lineList.width
                                height: visible ? ticketHistory.implicitHeight + 24 : 0
                                AptHistoryDetail {
                                    id: ticketHistory
                                    objectName: "ticketHistory"
                                    x: 16
                                    y: 12
                                    width: parent.width - 32
                                    createdText: root.ready ? root.model.createdText : ""
                                    sourceText: root.ready ? root.model.sourceText : ""
                                    expanded: root.ready && root.model.historyExpanded
                                    activities: root.ready ? root.model.activities : null
                                    onExpand: root.model.expandHistory()
                                }
                            }
                        }
                    }
                }

                // The line editor: the line, its staff and the keypad.
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: root.ready && root.model.expandedLineId !== ""
                    spacing: 0
                    CheckoutLineView {
                        Layout.fillWidth: true
                        line: root.ready ? root.model.expandedLine : ({})
                        editing: true
                        completed: false
                        pageModel: root.model
                    }
                    Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.divider }
                    Item { Layout.fillHeight: true }
                    KeyboardPointView {
                        objectName: "checkoutKeypad"
                        Layout.alignment: Qt.AlignHCenter
                        controller: root.ready ? root.model.keypadController : null
                        formatter: root.ready ? root.model.priceFormatter : null
                        widthButton: root.tablet ? 55 : 65
                        handlesCancel: true
                        onTapKey: key => root.model.keyTyped(key)
                        onDoneText: root.model.closeEditor()
                        onCancel: root.model.cancelEditor()
                    }
                    Item { Layout.preferredHeight: root.tablet ? 50 : 30 }
                }

                // The subtotal bar.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    visible: root.ready && !root.model.isCompleted && root.model.expandedLineId === ""

                    Item {
                        objectName: "pointsRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: visible ? 48 : 0
                        visible: root.ready && root.model.pointsRowVisible
                        Row {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            Rectangle {
                                width: 22; height: 22; radius: 11
                                border.color: Theme.accentStrong
                                color: root.ready && root.model.pointsApplied ? Theme.accentStrong : Theme.surface
                            }
                            Text {
                                text: root.ready ? root.model.pointsRowText : ""
                                font: AppTextStyles.poppinsW400(16)
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 12
                            }
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.ready ? root.model.pointsAmountText : ""
                            font: AppTextStyles.poppinsW400(16)
                            color: Theme.dangerText
                        }
                        TapTarget {
                            role: Accessible.CheckBox
                            name: root.ready ? root.model.pointsRowText : ""
                            description: root.ready ? root.model.pointsAmountText : ""
                            checkable: true
                            checked: root.ready && root.model.pointsApplied
                            ringRadius: 0
                            onTapped: root.model.togglePoints()
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 48
                        color: Theme.fillLight
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Subtotal"
                            font: AppTextStyles.poppinsW500(16)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Text {
                            objectName: "subtotalText"
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.ready ? root.model.subtotalText : ""
                            font: AppTextStyles.poppinsW500(16)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                    Rectangle {
                        objectName: "goToPayments"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 57
                        Layout.leftMargin: root.tablet ? 0 : 16
                        Layout.rightMargin: root.tablet ? 0 : 16
                        Layout.bottomMargin: root.tablet ? 0 : 8
                        color: Theme.accentStrong
                        radius: root.tablet ? 0 : 8
                        Text {
                            anchors.centerIn: parent
                            text: "GO TO PAYMENTS"
                            font: AppTextStyles.poppinsW600(16)
                            color: Theme.onAccent
                        }
                        TapTarget {
                            name: "GO TO PAYMENTS"
                            // The amount it goes to pay.
                            description: root.ready ? "Subtotal " + root.model.subtotalText : ""
                            onTapped: root.model.goToPayments()
                        }
                    }
                }
            }
        }
    }

    // A changed subtotal (a price or a discount) is spoken.
    LiveAnnouncement {
        objectName: "subtotalAnnouncement"
        text: root.ready ? "Subtotal " + root.model.subtotalText : ""
    }
}
