import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Plumeo

// "Payment details": subtotal, tip, total, the parts paid with the remaining balance, the
// amount to charge and the two ways to pay; every amount is typed on the keypad. Each
// control is a TapTarget (Tab, Return, the press action) and each shown text is in the
// accessibility tree, in reading order.
Item {
    id: root
    objectName: "paymentDetailPage"

    property PaymentPageModel model: null
    property bool tablet: false
    signal back()

    // The field whose keypad is open: it takes the keyboard back when the keypad closes.
    property Item keypadOpener: null
    readonly property bool keypadOpen: root.model !== null && root.model.keypadOpen
    onKeypadOpenChanged: {
        if (!keypadOpen && keypadOpener && keypadOpener.visible)
            keypadOpener.forceActiveFocus()
    }

    // Escape closes an open keypad as its Cancel does, before it leaves the page.
    function handleEscape() {
        if (!root.keypadOpen)
            return false
        root.model.cancel()
        return true
    }

    component MoneyRow: Item {
        property string title
        property string amount
        property bool bold: false
        width: parent ? parent.width : 0
        height: 40
        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: parent.title
            textFormat: Text.PlainText
            font: parent.bold ? AppTextStyles.poppinsW600(16) : AppTextStyles.poppinsW400(16)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: parent.amount
            font: parent.bold ? AppTextStyles.poppinsW600(16) : AppTextStyles.poppinsW400(16)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    component AmountField: Rectangle {
        id: field
        property TextEditingController controller
        property string hint: "$0.00"
        // What assistive technology calls the field (the label beside it).
        property string label
        property int fieldKind: PaymentPageModel.NoField
        property real fieldWidth: 120
        width: fieldWidth
        height: 40
        radius: 6
        color: root.model && root.model.editingField === fieldKind ? Theme.accentTint : Theme.fillLight
        border.color: root.model && root.model.editingField === fieldKind ? Theme.accentStrong : "transparent"
        Text {
            id: fieldText
            anchors.fill: parent
            anchors.rightMargin: 10
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: field.controller && field.controller.text.length > 0 ? field.controller.text : field.hint
            color: field.controller && field.controller.text.length > 0 ? Theme.text : Theme.textDisabled
            font: AppTextStyles.poppinsW400(16)
        }
        // A digit typed on the closed field opens its keypad and is the keypad's first key.
        Keys.onPressed: (event) => {
            if (KeyActivation.isDigit(event)) {
                fieldTap.tapped()
                event.accepted = keypadView.keypadModel.pressPhysicalKey(event.key, event.modifiers)
            }
        }
        // Opens the keypad for this amount; reads the amount shown.
        TapTarget {
            id: fieldTap
            role: Accessible.EditableText
            name: field.label
            description: fieldText.text
            ringRadius: 6
            onTapped: {
                root.keypadOpener = fieldTap
                root.model.openField(field.fieldKind)
                scrollToEnd.restart()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: root.tablet ? 56 : 64
            color: root.tablet ? Theme.fillLight : Theme.accentStrong
            Item {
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
                    objectName: "paymentBack"
                    name: "Back"
                    onTapped: root.back()
                }
            }
            Text {
                anchors.centerIn: parent
                text: "Payment details"
                font: AppTextStyles.poppinsW500(root.tablet ? 14 : 16)
                color: root.tablet ? Theme.text : Theme.onAccent
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: body.implicitHeight + 24
            clip: true

            NumberAnimation {
                id: scrollToEnd
                target: flick
                property: "contentY"
                to: Math.max(0, flick.contentHeight - flick.height)
                duration: 200
            }

            Column {
                id: body
                x: 16
                y: 12
                width: flick.width - 32
                spacing: 4

                MoneyRow { title: "Subtotal"; amount: root.model ? root.model.subtotalText : "" }
                Item {
                    width: parent.width
                    height: 48
                    Text {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Tip"
                        font: AppTextStyles.poppinsW400(16)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Row {
                        anchors.right: tipField.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Repeater {
                            model: [18, 20, 22]
                            Rectangle {
                                required property int modelData
                                objectName: "tip_" + modelData
                                width: 48
                                height: 32
                                radius: 5
                                border.color: Theme.accentStrong
                                Text {
                                    anchors.centerIn: parent
                                    text: modelData + "%"
                                    font: AppTextStyles.poppinsW500(13)
                                    color: Theme.accentStrong
                                }
                                TapTarget {
                                    name: modelData + "%"
                                    description: "Tip " + (root.model ? root.model.tipText(modelData) : "")
                                    ringRadius: 5
                                    onTapped: root.model.chooseTip(modelData)
                                }
                            }
                        }
                    }
                    AmountField {
                        id: tipField
                        objectName: "tipField"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        fieldWidth: 100
                        label: "Tip"
                        controller: root.model ? root.model.tipController : null
                        fieldKind: PaymentPageModel.TipField
                    }
                }
                MoneyRow { id: totalRow; title: "Total"; amount: root.model ? root.model.totalText : ""; bold: true }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }

                // Parts paid so far.
                Column {
                    width: parent.width
                    visible: root.model && root.model.parts.length > 0
                    Repeater {
                        model: root.model ? root.model.parts : []
                        Item {
                            required property var modelData
                            z: reverseMenu.visible ? 5 : 0
                            width: parent.width
                            height: 40
                            Text {
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.title
                                textFormat: Text.PlainText
                                font: AppTextStyles.poppinsW400(15)
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                            Item {
                                id: dots
                                anchors.right: partAmount.left
                                anchors.rightMargin: 4
                                anchors.verticalCenter: parent.verticalCenter
                                width: 40
                                height: 40
                                AppImage {
                                    anchors.centerIn: parent
                                    asset: "assets/icons/ic_dots.svg"
                                    imageWidth: 20
                                    imageHeight: 20
                                    tint: Theme.text
                                }
                                // Opens the menu with "Reverse".
                                TapTarget {
                                    name: "Reverse " + modelData.title
                                    ringRadius: 4
                                    onTapped: reverseMenu.visible = !reverseMenu.visible
                                }
                            }
                            Rectangle {
                                id: reverseMenu
                                visible: false
                                z: 5
                                anchors.right: dots.right
                                anchors.top: dots.bottom
                                width: 110
                                height: 36
                                radius: 6
                                border.color: Theme.border
                                Text {
                                    anchors.centerIn: parent
                                    text: "Reverse"
                                    font: AppTextStyles.poppinsW400(14)
                                    color: Theme.dangerText
                                }
                                TapTarget {
                                    name: "Reverse"
                                    ringRadius: 6
                                    onTapped: {
                                        reverseMenu.visible = false
                                        root.model.reverse(modelData.id)
                                    }
                                }
                            }
                            Text {
                                id: partAmount
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.amountText
                                font: AppTextStyles.poppinsW400(15)
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }
                    MoneyRow {
                        id: remainingRow
                        objectName: "remainingBalance"
                        title: "Remaining Balance"
                        amount: root.model ? root.model.remainingText : ""
                        bold: true
                    }
                }

                // Amount to charge.
                Item {
                    width: parent.width
                    height: visible ? 52 : 0
                    visible: root.model && !root.model.cardSelected
                    Text {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Amount to charge"
                        font: AppTextStyles.poppinsW500(16)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    AmountField {
                        objectName: "amountField"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: "Amount to charge"
                        controller: root.model ? root.model.amountController : null
                        fieldKind: PaymentPageModel.AmountField
                    }
                }
                Text {
                    objectName: "amountWarning"
                    width: parent.width
                    visible: text.length > 0 && root.model && !root.model.cardSelected
                    text: root.model ? root.model.warningText : ""
                    wrapMode: Text.WordWrap
                    font.family: "Poppins"
                    font.italic: true
                    font.pixelSize: 13
                    color: Theme.dangerText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                // Four digits of the card, or the two ways to pay.
                Item {
                    width: parent.width
                    height: visible ? 52 : 0
                    visible: root.model && root.model.cardSelected
                    Column {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            text: "External Card"
                            font: AppTextStyles.poppinsW500(16)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Text {
                            text: "4 digits number"
                            font: AppTextStyles.poppinsW400(12)
                            color: Theme.textMuted
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                    AmountField {
                        objectName: "digitsField"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        hint: "0000"
                        label: "4 digits number"
                        controller: root.model ? root.model.digitsController : null
                        fieldKind: PaymentPageModel.DigitsField
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    topPadding: 8
                    visible: root.model && !root.model.cardSelected && !root.model.keypadOpen
                    Repeater {
                        model: [{ title: "Cash", card: false }, { title: "External Card", card: true }]
                        Rectangle {
                            required property var modelData
                            readonly property bool busy: root.model && (modelData.card ? root.model.cardBusy : root.model.cashBusy)
                            objectName: modelData.card ? "payCard" : "payCash"
                            width: (parent.width - 12) / 2
                            height: 45
                            radius: 6
                            color: root.model && root.model.buttonsEnabled ? Theme.accentStrong : Theme.accentDisabled
                            Text {
                                anchors.centerIn: parent
                                visible: !parent.busy
                                text: modelData.title
                                font: AppTextStyles.poppinsW600(15)
                                color: Theme.onAccent
                            }
                            AppLoadingDot {
                                anchors.centerIn: parent
                                visible: parent.busy
                            }
                            // Stays in the Tab chain while a payment is under way, doing nothing.
                            TapTarget {
                                name: modelData.title
                                active: root.model !== null && root.model.buttonsEnabled
                                ringRadius: 6
                                onTapped: modelData.card ? root.model.payExternalCard() : root.model.payCash()
                            }
                        }
                    }
                }
            }
        }

        KeyboardPointView {
            id: keypadView
            objectName: "paymentKeypad"
            Layout.alignment: Qt.AlignHCenter
            visible: root.model && root.model.keypadOpen
            controller: !root.model ? null
                        : root.model.editingField === PaymentPageModel.TipField ? root.model.tipController
                        : root.model.editingField === PaymentPageModel.DigitsField ? root.model.digitsController
                        : root.model.amountController
            formatter: root.model && root.model.fourDigitMode ? digitsFormatter : priceFormatter
            widthButton: root.tablet ? 55 : 65
            handlesCancel: true
            onTapKey: key => root.model.afterKey(key)
            onDoneText: root.model.done()
            onCancel: root.model.cancel()
        }
        Item {
            Layout.preferredHeight: root.model && root.model.keypadOpen ? (root.tablet ? 8 : 30) : 0
        }
    }

    // A changed total (a tip) and a changed balance (a part paid) are spoken.
    LiveAnnouncement {
        objectName: "totalAnnouncement"
        text: totalRow.title + " " + totalRow.amount
    }
    LiveAnnouncement {
        objectName: "remainingAnnouncement"
        text: remainingRow.visible ? remainingRow.title + " " + remainingRow.amount : ""
    }

    InputFormatter { id: priceFormatter; kind: InputFormatter.USDPrice }
    InputFormatter { id: digitsFormatter; kind: InputFormatter.Digital; maxDigits: 4 }
}
