import QtQuick
import Plumeo

// After a reset: the confirmation and "Go to log in".
Item {
    id: root
    objectName: "changePassSuccessView"

    property bool tablet: false

    Column {
        width: root.tablet ? root.width / 2 : root.width - 32
        height: root.height / 2
        anchors.centerIn: parent
        spacing: 30

        AppImage {
            anchors.horizontalCenter: parent.horizontalCenter
            asset: "assets/icons/ic_verifed.svg"
            imageWidth: 137
            imageHeight: 137
            tint: Theme.accentStrong
            fillMode: Image.PreserveAspectFit
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Your password has been reset."
            font: AppTextStyles.poppinsW500(root.tablet ? 24 : 16)
            color: Theme.textHeading
        }
        Item {
            width: 1
            height: Math.max(0, parent.height - 137 - 2 * 30 - 52 - 40)
        }
        AppButton {
            centered: true
            objectName: "goToLoginButton"
            width: parent.width
            height: 52
            radius: 8
            text: "Go to log in"
            Accessible.role: Accessible.Button
            Accessible.name: "Go to log in"
            onTapped: MyApp.navigator.pushReplacementNamed("/login")
        }
    }
}
