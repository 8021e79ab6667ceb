import QtQuick
import QtQuick.Layouts
import Plumeo

// The receipt of a credit purchase; "Done" returns to the page that opened the purchase.
Rectangle {
    id: root
    objectName: "paymentSuccessPage"
    property var route
    readonly property var receipt: route ? route.holder : null
    color: Theme.fillLight

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 480)
        spacing: 12
        AppImage {
            Layout.alignment: Qt.AlignHCenter
            asset: "assets/icons/ic_checked.svg"
            tint: Theme.success
            imageHeight: 72
        }
        Text { Layout.alignment: Qt.AlignHCenter; text: "Payment Success!"; font: AppTextStyles.poppinsW600(22) }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Your payment has been successfully done."
            font: AppTextStyles.poppinsW400(14)
            color: Theme.textMuted
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: rows.implicitHeight + 32
            radius: 10
            Column {
                id: rows
                x: 16; y: 16
                width: parent.width - 32
                spacing: 10
                Repeater {
                    model: root.receipt ? root.receipt.rows : []
                    Item {
                        required property var modelData
                        width: rows.width
                        // The status row carries the divider that parts the payment from its record.
                        height: modelData.badge === true ? 37 : 26
                        Rectangle {
                            objectName: "receiptDivider"
                            visible: modelData.badge === true
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.divider
                        }
                        Text { text: modelData.title; font: AppTextStyles.poppinsW400(14); color: Theme.textMuted }
                        Rectangle {
                            visible: modelData.badge === true
                            anchors.right: parent.right
                            width: 72; height: 24; radius: 12
                            color: Theme.successTint
                            Text { anchors.centerIn: parent; text: "Success"; font: AppTextStyles.poppinsW500(12); color: Theme.successText }
                        }
                        Text {
                            visible: modelData.badge !== true
                            anchors.right: parent.right
                            width: Math.min(implicitWidth, parent.width * 0.6)
                            horizontalAlignment: Text.AlignRight
                            text: modelData.value
                            textFormat: Text.PlainText
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
                            font: AppTextStyles.poppinsW500(14)
                        }
                    }
                }
            }
        }
        AppButton {
            objectName: "receiptDone"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            radius: 8
            centered: true
            text: "Done"
            onTapped: root.receipt.done()
        }
    }
}
