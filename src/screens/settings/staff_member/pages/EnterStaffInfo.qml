import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The staff details inputs (name, phone, notes, e-mail, buffer time) and switches, and on
// a tablet the form's own Cancel and Save at the bottom right.
Item {
    id: root
    objectName: "enterStaffInfo"

    property EnterStaffInfoCubit cubit: null
    property bool showButtons: false
    // Whether the host handles the tablet Save's done step (finished()); else the route closes.
    property bool hasDoneStep: false
    signal finished()

    Connections {
        target: root.cubit
        function onFinished() { root.finished() }
    }

    // A tap outside the inputs hides the keyboard.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.forceActiveFocus()
            Qt.inputMethod.hide()
        }
    }

    Flickable {
        id: flick
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.visible ? buttons.top : parent.bottom
        contentHeight: form.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The switches below the fold are announced by a scroll bar that stays shown.
        ScrollBar.vertical: ScrollBar {
            objectName: "staffInfoScrollBar"
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: form
            x: (flick.width - width) / 2
            y: 16
            width: FormWidth.of(flick.width - 40)
            spacing: 16
            visible: root.cubit !== null

            StaffInfoField {
                id: nameField
                objectName: "staffInfoName"
                width: form.width
                label: "Name"
                hintText: "Enter name"
                controller: root.cubit ? root.cubit.name : null
                errorText: root.cubit ? root.cubit.nameError : ""
                maximumLines: 1
                next: phoneField
            }
            StaffInfoField {
                id: phoneField
                objectName: "staffInfoPhone"
                width: form.width
                label: "Phone"
                hintText: "Enter phone number"
                controller: root.cubit ? root.cubit.phone : null
                errorText: root.cubit ? root.cubit.phoneError : ""
                fieldEnabled: root.cubit !== null && root.cubit.isNew
                inputMethodHints: Qt.ImhDialableCharactersOnly
                inputFormatters: [InputFormatter {
                    kind: InputFormatter.AppPhone
                    phoneCode: root.cubit ? root.cubit.formatterCode : undefined
                }]
                prefix: Component {
                    Text {
                        text: "+" + (root.cubit ? root.cubit.phonePrefix : "1")
                        font: AppTextStyles.poppinsW500(15)
                        color: Theme.textHeading
                    }
                }
                next: notesField.visible ? notesField : emailField
            }
            StaffInfoField {
                id: notesField
                objectName: "staffInfoNotes"
                visible: root.cubit !== null && !root.cubit.isNew
                width: form.width
                label: "Notes"
                hintText: "Enter notes"
                controller: root.cubit ? root.cubit.notes : null
                errorText: root.cubit ? root.cubit.notesError : ""
                maximumLines: 3
                next: emailField
            }
            StaffInfoField {
                id: emailField
                objectName: "staffInfoEmail"
                width: form.width
                label: "Email"
                hintText: "example@mail.com"
                controller: root.cubit ? root.cubit.email : null
                errorText: root.cubit ? root.cubit.emailError : ""
                inputMethodHints: Qt.ImhEmailCharactersOnly
                maximumLines: 1
                next: bufferField.visible ? bufferField : null
            }
            StaffInfoField {
                id: bufferField
                objectName: "staffInfoBuffer"
                visible: root.cubit !== null && !root.cubit.isNew
                width: form.width
                label: "Buffer time"
                hintText: "0"
                controller: root.cubit ? root.cubit.bufferTime : null
                errorText: root.cubit ? root.cubit.bufferTimeError : ""
                inputMethodHints: Qt.ImhDigitsOnly
                inputFormatters: [InputFormatter { kind: InputFormatter.Digital; maxDigits: 4 }]
                maximumLines: 1
            }

            Item {
                width: form.width
                height: 40
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Booking online"
                    font: AppTextStyles.poppinsW500(15)
                    color: Theme.text
                }
                AppSwitchButton {
                    objectName: "staffInfoBookingOnline"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: root.cubit !== null && root.cubit.isBookingOnline
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: "Booking online"
                    onChanged: (value) => root.cubit.onChangeBookingOnline(value)
                }
            }
            Item {
                visible: root.cubit !== null && !root.cubit.isNew
                width: form.width
                height: 40
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Staff login"
                    font: AppTextStyles.poppinsW500(15)
                    color: Theme.text
                }
                AppSwitchButton {
                    objectName: "staffInfoStaffLogin"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: root.cubit !== null && root.cubit.isAllowLogin
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: "Staff login"
                    onChanged: (value) => root.cubit.onChangeStaffLogin(value)
                }
            }
        }
    }

    Row {
        id: buttons
        visible: root.showButtons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        // Under the right edge of the form's column.
        anchors.rightMargin: (root.width - form.width) / 2 - 4
        spacing: 12
        AppButton {
            objectName: "staffInfoCancel"
            visible: root.cubit !== null && root.cubit.showCancel
            width: 120
            height: 44
            radius: 22
            centered: true
            color: Theme.fill
            textColor: Theme.text
            text: "Cancel"
            onTapped: root.cubit.tabletCancelPressed()
        }
        AppButton {
            objectName: "staffInfoSave"
            width: 120
            height: 44
            radius: 22
            centered: true
            text: "Save"
            busy: root.cubit !== null && root.cubit.saving
            disabled: root.cubit !== null && !root.cubit.canSave
            onTapped: root.cubit.tabletSavePressed(root.hasDoneStep)
        }
    }
}
