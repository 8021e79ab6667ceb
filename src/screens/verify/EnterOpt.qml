import QtQuick
import Plumeo

// The six-digit code page: six boxes over one hidden input (characters shown as typed),
// the countdown, and the resend row once the time has run out.
Column {
    id: root
    objectName: "enterOpt"

    // A holder that takes the code and sends new ones (OtpCodeSource).
    property alias source: controller.source
    property string phone: ""
    property bool showTitle: true
    readonly property EnterOptController controller: controller

    spacing: 16

    EnterOptController {
        id: controller
        onCodeCompleted: input.focus = false
        onExpired: input.focus = false
    }

    Component.onCompleted: controller.startCountDown()

    Text {
        visible: root.showTitle
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Verification"
        font: AppTextStyles.poppinsW600(22)
        color: Theme.textHeading
    }

    Text {
        objectName: "enterOptPhone"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "The OTP Code will sent to \n" + root.phone
        font: AppTextStyles.poppinsW400(14)
        color: Theme.textSecondary
    }

    Item {
        id: boxes
        readonly property real boxSize: Math.min(52, (width - 5 * 8) / 6)
        width: parent.width
        height: boxSize

        TextInput {
            id: input
            objectName: "enterOptInput"
            anchors.fill: parent
            opacity: 0
            cursorVisible: false
            readOnly: controller.readOnly
            maximumLength: 6
            inputMethodHints: Qt.ImhDigitsOnly
            onTextEdited: controller.edited(text)
            Accessible.name: "Verification code"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: 6

                Rectangle {
                    required property int index
                    objectName: "enterOptBox" + index
                    width: boxes.boxSize
                    height: boxes.boxSize
                    radius: 8
                    color: controller.readOnly ? Theme.fieldFill : Theme.surface
                    border.width: 1
                    border.color: input.activeFocus && index === Math.min(controller.code.length, 5)
                                  ? Theme.accentStrong : Theme.outline

                    Text {
                        anchors.centerIn: parent
                        text: controller.code.length > parent.index ? controller.code[parent.index] : ""
                        font: AppTextStyles.poppinsW600(20)
                        color: Theme.textHeading
                    }
                }
            }
        }

        TapHandler {
            onTapped: if (!controller.readOnly) input.forceActiveFocus()
        }
    }

    Text {
        objectName: "enterOptCountdown"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: controller.countdownText
        font: AppTextStyles.poppinsW500(14)
        color: Theme.textHeading
    }

    Row {
        objectName: "enterOptResendRow"
        visible: controller.remainingSeconds === 0
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        height: 32

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Don’t receive code?"
            font: AppTextStyles.poppinsW400(14)
            color: Theme.textSecondary
        }
        Item {
            width: Math.max(resendText.implicitWidth, 48)
            height: 32
            Text {
                id: resendText
                objectName: "enterOptResend"
                anchors.verticalCenter: parent.verticalCenter
                visible: !controller.resending
                text: "Re-send"
                font: AppTextStyles.poppinsW600(14)
                color: Theme.accentStrong
                Accessible.role: Accessible.Button
                Accessible.name: text
                TapHandler { onTapped: controller.resend() }
            }
            AppLoadingDot {
                visible: controller.resending
                anchors.centerIn: parent
                width: 48
                height: 32
                scale: 0.4
            }
        }
    }
}
