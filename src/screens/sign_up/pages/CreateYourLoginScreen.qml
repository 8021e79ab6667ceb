import QtQuick
import Plumeo

// "Create your login": the phone that becomes the user name, the password twice, "Sign up"
// and the links to the terms of service and the privacy policy.
SignUpFrame {
    id: page
    objectName: "createYourLogin"

    property var route
    readonly property SignUpCubit cubit: route ? route.holder : null
    // One show flag for both password fields.
    property bool showPassword: false
    readonly property bool passwordError: cubit ? cubit.state.isPasswordError : false

    title: "Create your login"

    Component.onCompleted: {
        if (!cubit)
            return
        phone.setText(cubit.phone)
        password.setText(cubit.password)
        confirm.setText(cubit.passwordConfirm)
    }

    component Eye: AppImage {
        asset: page.showPassword ? "assets/icons/ic_eye_off.svg" : "assets/icons/ic_eye.svg"
        imageHeight: 22
        imageWidth: 22
        tint: Theme.textSecondary
        ShowPasswordToggle {
            shown: page.showPassword
            onToggled: page.showPassword = !page.showPassword
        }
    }
    Component { id: outlineOnly; Item { height: 0 } }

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
                Text { text: "+1"; font: AppTextStyles.poppinsW400(14); anchors.verticalCenter: parent.verticalCenter }
                AppImage { asset: "assets/icons/ic_chevron_down.svg"; imageHeight: 16; imageWidth: 16; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        SignUpField {
            id: phone
            objectName: "signUpPhone"
            width: parent.width - 80
            hintText: "Enter phone number"
            inputMethodHints: Qt.ImhDialableCharactersOnly
            inputFormatters: [phoneFormat]
            Accessible.name: "Phone"
            onEdited: (text) => { if (page.cubit) page.cubit.phone = text }
            InputFormatter { id: phoneFormat; kind: InputFormatter.AppPhone }
        }
    }
    Item { width: 1; height: 8 }

    RequiredLabel { text: "Password" }
    SignUpField {
        id: password
        objectName: "signUpPassword"
        hintText: "Password"
        obscureText: !page.showPassword
        errorView: page.passwordError ? outlineOnly : null
        Accessible.name: "Password"
        suffix: Component { Eye { objectName: "signUpPasswordEye" } }
        onEdited: (text) => { if (page.cubit) page.cubit.password = text }
    }
    Item { width: 1; height: 8 }

    RequiredLabel { text: "Password" }
    SignUpField {
        id: confirm
        objectName: "signUpPasswordConfirm"
        hintText: "Password"
        obscureText: !page.showPassword
        errorView: page.passwordError ? outlineOnly : null
        Accessible.name: "Password confirmation"
        suffix: Component { Eye {} }
        onEdited: (text) => { if (page.cubit) page.cubit.passwordConfirm = text }
    }
    Item { width: 1; height: 24 }

    AppButton {
        objectName: "signUpButton"
        centered: true
        width: parent.width
        height: 52
        radius: 8
        text: "Sign up"
        disabled: !(page.cubit && page.cubit.state.isEnableBtn)
        busy: page.cubit ? page.cubit.state.isLoading : false
        busyView: Component {
            AppLoadingDot { animation: "qrc:/assets/json/loading_dot_white.json"; width: 60; height: 40 }
        }
        Accessible.role: Accessible.Button
        Accessible.name: "Sign up"
        onTapped: if (page.cubit) page.cubit.onVerifyData()
    }
    Item { width: 1; height: 8 }

    Flow {
        width: parent.width
        spacing: 0
        Text { text: "By signing up, you agree to the "; font: AppTextStyles.poppinsW400(13); color: Theme.textSecondary }
        Text {
            objectName: "termsLink"
            text: "Terms of Service"
            font: AppTextStyles.poppinsW600(13)
            color: Theme.accentStrong
            Accessible.role: Accessible.Link
            Accessible.name: text
            MouseArea { anchors.fill: parent; onClicked: if (page.cubit) page.cubit.openTermsOfService() }
        }
        Text { text: " and "; font: AppTextStyles.poppinsW400(13); color: Theme.textSecondary }
        Text {
            objectName: "privacyLink"
            text: "Privacy Policy"
            font: AppTextStyles.poppinsW600(13)
            color: Theme.accentStrong
            Accessible.role: Accessible.Link
            Accessible.name: text
            MouseArea { anchors.fill: parent; onClicked: if (page.cubit) page.cubit.openPrivacyPolicy() }
        }
    }
}
