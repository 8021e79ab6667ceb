import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The kiosk's start: the shop's QR code on the left, the shop name, the phone keypad and
// the notification consent on the right. The back arrow signs staff out of the kiosk.
Rectangle {
    id: page
    objectName: "FillPhoneScreen"

    property var route
    readonly property CheckinCubit cubit: route ? route.holder : null
    property bool consent: true
    readonly property string shopName: cubit ? cubit.shopName() : ""
    readonly property string qrText: cubit ? cubit.state.url : ""

    color: "#F5F5F5"

    Component.onCompleted: if (cubit) cubit.phoneScreenStarted()

    // Left half: the QR panel.
    Item {
        id: leftHalf
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width / 2

        Column {
            anchors.centerIn: parent
            spacing: 20

            Rectangle {
                objectName: "qrPanel"
                readonly property int side: Math.max(120, Math.min(320, leftHalf.width - 64, leftHalf.height - 200))
                width: side + 32
                height: side + 32
                radius: 16
                color: "black"

                Rectangle {
                    objectName: "qrPlaceholder"
                    anchors.centerIn: parent
                    width: parent.side
                    height: parent.side
                    color: "white"
                    visible: page.qrText.length === 0 || qrImage.status !== Image.Ready

                    BusyIndicator {
                        objectName: "qrSpinner"
                        anchors.centerIn: parent
                        running: parent.visible
                    }
                }
                Image {
                    id: qrImage
                    objectName: "qrImage"
                    anchors.centerIn: parent
                    visible: page.qrText.length > 0 && status === Image.Ready
                    source: page.qrText.length > 0 ? QrCode.source(page.qrText) : ""
                    sourceSize.width: parent.side
                    sourceSize.height: parent.side
                    width: implicitWidth
                    height: implicitHeight
                    smooth: false
                    cache: false
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: scanRow.implicitWidth + 24
                height: 56
                radius: 28
                color: "black"
                Row {
                    id: scanRow
                    anchors.centerIn: parent
                    spacing: 12
                    Rectangle {
                        width: 40
                        height: 40
                        radius: 20
                        color: "white"
                        AppImage {
                            anchors.centerIn: parent
                            asset: "assets/icons/ic_phone.svg"
                            imageHeight: 22
                            imageWidth: 22
                            tint: "#000000"
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "SCAN ME"
                        font: AppTextStyles.poppinsW700(20)
                        color: "white"
                        rightPadding: 8
                    }
                }
            }
        }
    }

    // Right half: shop, question, keypad and consent.
    Item {
        id: rightHalf
        anchors.left: leftHalf.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Column {
            id: topColumn
            anchors.top: parent.top
            anchors.topMargin: 32
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16

            Text {
                objectName: "kioskShopName"
                width: parent.width
                height: 60
                text: page.shopName
                font: AppTextStyles.poppinsW700(40)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: "black"
                textFormat: Text.PlainText
            }
            Item { width: 1; height: 30 }
            Text {
                width: parent.width
                height: 64
                text: "What is your phone number?"
                font: AppTextStyles.poppinsW500(24)
                fontSizeMode: Text.Fit
                wrapMode: Text.WordWrap
                minimumPixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "black"
            }
            Item { width: 1; height: 16 }
            Item {
                width: parent.width
                height: keyboard.implicitHeight * keyboard.scale
                PhoneNumberKeyboard {
                    id: keyboard
                    anchors.horizontalCenter: parent.horizontalCenter
                    transformOrigin: Item.Top
                    scale: Math.min(1, parent.width / Math.max(1, implicitWidth))
                    disabled: !page.consent
                    onHandOver: digits => page.cubit.phoneEntered(digits, page.consent)
                }
            }
        }

        Item {
            objectName: "consentRow"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            height: Math.max(56, consentText.implicitHeight + 16)
            Accessible.role: Accessible.CheckBox
            Accessible.name: "Notification consent"
            Accessible.checked: page.consent

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "#1A1DA1F2"
                visible: consentArea.pressed
            }
            Rectangle {
                id: box
                objectName: "consentBox"
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                radius: 4
                color: page.consent ? "#1DA1F2" : "white"
                border.color: page.consent ? "#1DA1F2" : "#9E9E9E"
                border.width: 2
                CheckMark {
                    anchors.centerIn: parent
                    visible: page.consent
                }
            }
            Text {
                id: consentText
                objectName: "consentText"
                anchors.left: box.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: page.cubit ? page.cubit.consentText(page.shopName) : ""
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font: AppTextStyles.poppinsW400(14)
                color: "#424242"
                textFormat: Text.PlainText
            }
            MouseArea {
                id: consentArea
                anchors.fill: parent
                onClicked: page.consent = !page.consent
            }
        }
    }

    Item {
        objectName: "kioskBack"
        x: 8
        y: 8
        width: 56
        height: 56
        Accessible.role: Accessible.Button
        Accessible.name: "Sign out"
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#1A000000"
            visible: backArea.pressed
        }
        AppImage {
            anchors.centerIn: parent
            asset: "assets/icons/ic_back.svg"
            imageHeight: 28
            imageWidth: 28
        }
        MouseArea {
            id: backArea
            anchors.fill: parent
            onClicked: page.cubit.signOut()
        }
    }
}
