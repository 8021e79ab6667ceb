import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The kiosk's start: the shop's QR code on the left, the shop name, the phone keypad and
// the notification consent on the right (below, on a phone held upright). The back arrow
// signs staff out of the kiosk.
Rectangle {
    id: page
    objectName: "FillPhoneScreen"

    property var route
    readonly property CheckinCubit cubit: route ? route.holder : null
    property bool consent: true
    readonly property string shopName: cubit ? cubit.shopName() : ""
    readonly property string qrText: cubit ? cubit.state.url : ""

    color: Theme.fillLight

    Component.onCompleted: if (cubit) cubit.phoneScreenStarted()

    // Two panes side by side; on a narrow window (a phone held upright) the QR pane stands
    // above the entry pane. The page scrolls when the window is too short for its content.
    readonly property bool compact: KioskLayout.compact(width)

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, page.compact
                                ? entryPane.y + entryColumn.height + 16 + consentRow.height + 16
                                : entryColumn.y + entryColumn.height + 24 + consentRow.height + 16)
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        // The QR panel and "SCAN ME".
        Item {
            id: qrPane
            x: 0
            y: 0
            width: page.compact ? scroller.width : scroller.width / 2
            height: page.compact ? qrColumn.height + 28 : scroller.contentHeight

            Column {
                id: qrColumn
                anchors.horizontalCenter: parent.horizontalCenter
                y: page.compact ? 12 : (parent.height - height) / 2
                spacing: page.compact ? 10 : 20

                Rectangle {
                    objectName: "qrPanel"
                    readonly property int side: page.compact
                                                ? 120
                                                : Math.max(120, Math.min(320, qrPane.width - 64, page.height - 200))
                    readonly property int padding: page.compact ? 12 : 16
                    width: side + 2 * padding
                    height: side + 2 * padding
                    radius: 16
                    color: Theme.fillInverse

                    Rectangle {
                        objectName: "qrPlaceholder"
                        anchors.centerIn: parent
                        width: parent.side
                        height: parent.side
                        color: Theme.surface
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
                    height: page.compact ? 48 : 56
                    radius: height / 2
                    color: Theme.fillInverse
                    Row {
                        id: scanRow
                        anchors.centerIn: parent
                        spacing: 12
                        Rectangle {
                            width: page.compact ? 34 : 40
                            height: width
                            radius: width / 2
                            color: Theme.surface
                            AppImage {
                                anchors.centerIn: parent
                                asset: "assets/icons/ic_phone.svg"
                                imageHeight: 22
                                imageWidth: 22
                                tint: Theme.icon
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "SCAN ME"
                            font: AppTextStyles.poppinsW700(20)
                            color: Theme.onAccent
                            rightPadding: 8
                        }
                    }
                }
            }
        }

        // The shop, the question, the keypad and the consent.
        Item {
            id: entryPane
            x: page.compact ? 0 : scroller.width / 2
            y: page.compact ? qrPane.height : 0
            width: page.compact ? scroller.width : scroller.width / 2
            height: scroller.contentHeight - y

            Column {
                id: entryColumn
                y: page.compact ? 0 : 32
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
                anchors.rightMargin: 16

                Text {
                    objectName: "kioskShopName"
                    width: parent.width
                    height: page.compact ? 48 : 60
                    text: page.shopName
                    font: AppTextStyles.poppinsW700(40)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: Theme.text
                    textFormat: Text.PlainText
                }
                Item { width: 1; height: 30 }
                Text {
                    width: parent.width
                    height: page.compact ? 36 : 64
                    text: "What is your phone number?"
                    font: AppTextStyles.poppinsW500(24)
                    fontSizeMode: Text.Fit
                    wrapMode: Text.WordWrap
                    minimumPixelSize: 18
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.text
                }
                Item { width: 1; height: 16 }
                PhoneNumberKeyboard {
                    id: keyboard
                    anchors.horizontalCenter: parent.horizontalCenter
                    disabled: !page.consent
                    onHandOver: digits => page.cubit.phoneEntered(digits, page.consent)
                }
            }

            Item {
                id: consentRow
                objectName: "consentRow"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.bottomMargin: 16
                height: Math.max(56, consentText.implicitHeight + (page.compact ? 8 : 16))
                Accessible.role: Accessible.CheckBox
                Accessible.name: "Notification consent"
                Accessible.checked: page.consent

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: Theme.accentWash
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
                    color: page.consent ? Theme.accentStrong : Theme.surface
                    border.color: page.consent ? Theme.accentStrong : Theme.outline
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
                    color: Theme.textBody
                    textFormat: Text.PlainText
                }
                MouseArea {
                    id: consentArea
                    anchors.fill: parent
                    onClicked: page.consent = !page.consent
                }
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
            color: Theme.shadow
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
