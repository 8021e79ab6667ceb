import QtQuick
import Plumeo

// The phone page: the number the code goes to and "Send me a code", allowed by the
// phone's length when the page starts and by its digits after each change.
Column {
    id: root
    objectName: "verifyEnterPhone"

    property VerifyCubit cubit: null
    property bool isEnable: false

    spacing: 16

    Component.onCompleted: {
        field.setText(cubit ? cubit.phone : "")
        isEnable = cubit ? cubit.enabledAtStart(field.text) : false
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
    Row {
        spacing: 2
        Text { text: "Phone"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
        Text { text: "*"; font: AppTextStyles.poppinsW500(14); color: Theme.dangerText }
    }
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
        AppFormField {
            id: field
            objectName: "verifyPhoneField"
            width: parent.width - 80
            fillColor: Theme.surface
            hintText: "Enter phone number"
            horizontalPadding: 12
            maximumLines: 1
            inputMethodHints: Qt.ImhDialableCharactersOnly
            enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
            focusedBorder: ({ radius: 8, width: 1, color: Theme.accentStrong })
            inputFormatters: [phoneFormat]
            Accessible.name: "Phone"
            onEdited: (text) => {
                if (root.cubit)
                    root.cubit.phone = text
                root.isEnable = root.cubit ? root.cubit.enabledAfterChange(text) : false
            }
            InputFormatter { id: phoneFormat; kind: InputFormatter.AppPhone }
        }
    }
    AppButton {
        objectName: "sendCodeButton"
        centered: true
        width: parent.width
        height: 52
        radius: 8
        text: "Send me a code"
        busy: root.cubit ? root.cubit.state.busy : false
        disabled: !root.isEnable
        busyView: Component {
            AppLoadingDot { animation: "qrc:/assets/json/loading_dot_white.json"; width: 60; height: 40 }
        }
        Accessible.role: Accessible.Button
        Accessible.name: "Send me a code"
        onTapped: if (root.cubit) root.cubit.sendCode()
    }
}
