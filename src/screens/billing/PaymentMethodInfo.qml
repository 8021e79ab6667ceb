import QtQuick
import QtQuick.Layouts
import Plumeo

// The shop's card: the saved card's summary, or the card form with "Save" (or "Pay").
ColumnLayout {
    id: root

    property PaymentMethodCubit cubit: null
    property bool preview: false
    // Given on the purchase page: "Pay" runs it instead of saving.
    property var payAction: null
    readonly property bool ready: cubit !== null

    spacing: 12

    AppLoadingDot {
        Layout.alignment: Qt.AlignHCenter
        visible: root.ready && root.cubit.isLoading
    }

    // The saved card.
    Column {
        Layout.fillWidth: true
        visible: root.ready && !root.cubit.isLoading && root.cubit.hasCard
        spacing: 8
        Text {
            text: root.ready ? root.cubit.cardBrand : ""
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW500(16)
        }
        Rectangle {
            objectName: "savedCard"
            width: parent.width
            height: 56
            radius: 8
            border.color: Theme.border
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                AppImage { asset: "assets/icons/ic_billing.svg"; imageHeight: 22 }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.ready ? "•••• " + root.cubit.cardLast4 : ""
                    font: AppTextStyles.poppinsW500(15)
                }
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.ready && root.cubit.cardExpiry.length > 0 ? "Expires " + root.cubit.cardExpiry : ""
                font: AppTextStyles.poppinsW400(13)
                color: Theme.textMuted
            }
        }
    }

    // The form and the main button, unless a saved card is shown alone.
    ColumnLayout {
        Layout.fillWidth: true
        visible: root.ready && !root.cubit.isLoading && (!root.cubit.hasCard || root.preview)
        spacing: 10

        Text { text: "Payment Information"; font: AppTextStyles.poppinsW600(16) }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.divider }

        ColumnLayout {
            Layout.fillWidth: true
            visible: root.ready && !root.cubit.hasCard
            spacing: 8
            Text { text: "Credit Information"; font: AppTextStyles.poppinsW500(14) }
            // One bordered box: the number over the expiry and the CVC.
            Rectangle {
                objectName: "cardBox"
                Layout.fillWidth: true
                Layout.preferredHeight: cardBoxContent.implicitHeight + 2
                radius: 8
                border.color: Theme.outline
                color: Theme.surface
                Column {
                    id: cardBoxContent
                    x: 1
                    y: 1
                    width: parent.width - 2
                    CardField {
                        objectName: "cardNumberField"
                        width: parent.width
                        hintText: "1234 1234 1234 1234"
                        controller: root.ready ? root.cubit.numberController : null
                        inputFormatters: [InputFormatter { kind: InputFormatter.CreditCardNumber }]
                        suffix: Component {
                            AppImage { asset: "assets/icons/ic_card.svg"; imageHeight: 22; tint: Theme.textMuted }
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.border }
                    Row {
                        width: parent.width
                        CardField {
                            objectName: "cardExpiryField"
                            width: (parent.width - 1) / 2
                            hintText: "MM/YY"
                            maximumLength: 5
                            counter: Item {}
                            controller: root.ready ? root.cubit.expiryController : null
                            inputFormatters: [InputFormatter { kind: InputFormatter.ExpiryDate }]
                        }
                        Rectangle { width: 1; height: 48; color: Theme.border }
                        CardField {
                            objectName: "cardCvcField"
                            width: (parent.width - 1) / 2
                            hintText: "CVC"
                            maximumLength: 3
                            counter: Item {}
                            controller: root.ready ? root.cubit.cvcController : null
                            inputFormatters: [InputFormatter { kind: InputFormatter.Digital; maxDigits: 3 }]
                            suffix: Component {
                                AppImage {
                                    objectName: "cardCvvIcon"
                                    asset: "assets/icons/ic_cvv.svg"
                                    imageHeight: 22
                                    tint: Theme.textMuted
                                }
                            }
                        }
                    }
                }
            }
            Text { text: "Cardholder name"; font: AppTextStyles.poppinsW500(14) }
            CardField {
                objectName: "cardNameField"
                Layout.fillWidth: true
                boxed: true
                hintText: "Enter name"
                inputMethodHints: Qt.ImhNone
                controller: root.ready ? root.cubit.nameController : null
                inputFormatters: [InputFormatter { kind: InputFormatter.UpperCase }]
            }
        }

        AppButton {
            objectName: root.payAction ? "payButton" : "saveCardButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            radius: 8
            centered: true
            text: root.payAction ? "Pay" : "Save"
            disabled: !root.ready || !root.cubit.activeBtn
            busy: root.ready && root.cubit.sending
            onTapped: root.payAction ? root.payAction() : root.cubit.save()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            AppImage {
                objectName: "secureLockIcon"
                Layout.alignment: Qt.AlignTop
                asset: "assets/icons/ic_lock.svg"
                imageHeight: 16
                tint: Theme.success
            }
            Text {
                Layout.fillWidth: true
                text: "Secure payment with SSL Encryptioninfon"
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                font: AppTextStyles.poppinsW400(12)
                color: Theme.successText
            }
        }
        Text {
            Layout.fillWidth: true
            text: "Your details are securely processed by our payment provider."
            wrapMode: Text.WordWrap
            font: AppTextStyles.poppinsW400(12)
            color: Theme.textMuted
        }
    }
}
