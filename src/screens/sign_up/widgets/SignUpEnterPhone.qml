import QtQuick
import Plumeo

// The sign-up's phone page: the number the account and its code are for, the "already
// registered" notice, and "Send me a code", which registers the account and asks for the
// code at once.
Column {
    id: root
    objectName: "signUpEnterPhone"

    property SignUpCubit cubit: null
    // The length rule; the notice's lock is added by the holder.
    property bool isEnable: false
    property string oldPhone: ""
    readonly property bool tryToLogin: cubit ? cubit.state.isTryToLogin : false

    spacing: 16

    Component.onCompleted: {
        field.setText(cubit ? cubit.phone : "")
        oldPhone = field.text
        isEnable = cubit ? cubit.phoneAllowsAtStart(field.text) : false
    }

    Item { width: 1; height: 8 }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Verify your phone number"
        font: AppTextStyles.poppinsW600(22)
        color: Theme.textHeading
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "For your security, Plumeo wants to make sure it's really you. We'll send a 6-digit verification code."
        font: AppTextStyles.poppinsW400(14)
        color: Theme.textSecondary
    }
    RequiredLabel { text: "Phone" }
    Row {
        width: parent.width
        spacing: 8

        Rectangle {
            width: 72
            height: 48
            radius: 8
            border.width: 1
            border.color: Theme.outline
            Row {
                anchors.centerIn: parent
                spacing: 2
                Text {
                    objectName: "signUpDialCode"
                    text: root.cubit ? root.cubit.dialCode : "+1"
                    font: AppTextStyles.poppinsW400(14)
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppImage { asset: "assets/icons/ic_chevron_down.svg"; imageHeight: 16; imageWidth: 16; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        SignUpField {
            id: field
            objectName: "signUpVerifyPhone"
            width: parent.width - 80
            hintText: "Enter phone number"
            inputMethodHints: Qt.ImhDialableCharactersOnly
            inputFormatters: [phoneFormat]
            Accessible.name: "Phone"
            onEdited: (text) => {
                if (root.cubit)
                    root.cubit.phone = text
                root.isEnable = root.cubit ? root.cubit.phoneAllowsAfterChange(text) : false
            }
            InputFormatter { id: phoneFormat; kind: InputFormatter.AppPhone }
        }
    }
    Column {
        objectName: "alreadyRegisteredNotice"
        visible: root.tryToLogin
        width: parent.width
        spacing: 4
        Text {
            text: "This phone number was exist!"
            font: AppTextStyles.poppinsW400(14)
            color: Theme.dangerText
        }
        Text {
            objectName: "logInInsteadLink"
            text: "Please log in instead"
            font.family: AppTextStyles.poppinsW500(14).family
            font.weight: AppTextStyles.poppinsW500(14).weight
            font.pixelSize: 14
            font.underline: true
            color: Theme.accentStrong
            Accessible.role: Accessible.Link
            Accessible.name: text
            MouseArea { anchors.fill: parent; onClicked: if (root.cubit) root.cubit.logInInstead() }
        }
    }
    AppButton {
        objectName: "sendCodeButton"
        centered: true
        width: parent.width
        height: 52
        radius: 8
        text: "Send me a code"
        busy: root.cubit ? root.cubit.state.isLoading : false
        disabled: !(root.cubit && root.cubit.sendAllowed(root.isEnable, root.tryToLogin, field.text, root.oldPhone))
        busyView: Component {
            AppLoadingDot { animation: "qrc:/assets/json/loading_dot_white.json"; width: 60; height: 40 }
        }
        Accessible.role: Accessible.Button
        Accessible.name: "Send me a code"
        onTapped: if (root.cubit) root.cubit.sendCode()
    }
}
