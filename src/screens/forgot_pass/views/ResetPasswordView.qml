import QtQuick
import Plumeo

// The reset's last step: the new password twice; "Reset" needs 8 characters or more and
// two equal entries.
Flickable {
    id: root
    objectName: "resetPasswordView"

    property bool isLoading: false
    property real columnWidth: width / 2
    property bool showNew: false
    property bool showConfirm: false
    readonly property bool canReset: ForgotPasswordRules.canReset(newPassword.text, confirmation.text)

    signal submit(string password)

    contentWidth: width
    contentHeight: column.implicitHeight + 40
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    component Eye: AppImage {
        property bool shown: false
        signal toggled()
        asset: shown ? "assets/icons/ic_eye_off.svg" : "assets/icons/ic_eye.svg"
        imageHeight: 22
        imageWidth: 22
        tint: Theme.textSecondary
        ShowPasswordToggle {
            shown: parent.shown
            onToggled: parent.toggled()
        }
    }

    Column {
        id: column
        width: Math.max(260, root.columnWidth)
        x: (root.width - width) / 2
        y: 20
        spacing: 4

        Text { text: "New password"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
        AppFormField {
            id: newPassword
            objectName: "newPasswordField"
            width: parent.width
            fillColor: Theme.surface
            hintText: "New password"
            horizontalPadding: 12
            maximumLines: 1
            obscureText: !root.showNew
            enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
            Accessible.name: "New password"
            suffix: Component { Eye { shown: root.showNew; onToggled: root.showNew = !root.showNew } }
        }
        Item { width: 1; height: 16 }
        Text { text: "Confirm New password"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
        AppFormField {
            id: confirmation
            objectName: "confirmPasswordField"
            width: parent.width
            fillColor: Theme.surface
            hintText: "Confirm New password"
            horizontalPadding: 12
            maximumLines: 1
            obscureText: !root.showConfirm
            enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
            Accessible.name: "Confirm New password"
            suffix: Component { Eye { shown: root.showConfirm; onToggled: root.showConfirm = !root.showConfirm } }
        }
        Item { width: 1; height: 16 }
        AppButton {
            centered: true
            objectName: "resetButton"
            width: parent.width
            height: 52
            radius: 8
            text: "Reset"
            busy: root.isLoading
            disabled: !root.canReset
            busyView: Component {
                AppLoadingDot { animation: "qrc:/assets/json/loading_dot_white.json"; width: 60; height: 40 }
            }
            Accessible.role: Accessible.Button
            Accessible.name: "Reset"
            onTapped: root.submit(newPassword.text)
        }
    }
}
