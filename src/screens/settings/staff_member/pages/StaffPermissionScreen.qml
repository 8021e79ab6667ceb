import QtQuick
import Plumeo

// One staff member's passcode and permission switches. On a tablet (showSaveButton) a
// Save button sits below the content; on a phone the page's app bar carries Save.
Item {
    id: screen
    objectName: "staffPermissionScreen"

    property StaffPasscodeCubit cubit: null
    property bool showSaveButton: false
    // Whether the passcode is hidden; the eye flips it once the gate lets it.
    property bool passcodeHidden: true

    StaffPasscodeGate {
        id: eyeGate
        permission: "viewEditPasscode"
        onAllowed: screen.passcodeHidden = !screen.passcodeHidden
    }

    AppLoading {
        objectName: "staffPermissionLoading"
        anchors.centerIn: parent
        visible: screen.cubit !== null && screen.cubit.initial
    }

    Flickable {
        id: flick
        objectName: "staffPermissionList"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: saveBar.visible ? saveBar.top : parent.bottom
        visible: screen.cubit !== null && !screen.cubit.initial
        contentHeight: content.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: (flick.width - width) / 2
            width: FormWidth.of(flick.width)

            Column {
                width: parent.width
                padding: 16
                spacing: 8

                Text {
                    text: "Staff Passcode"
                    font: AppTextStyles.poppinsW500(14)
                    color: Theme.text
                }

                AppFormField {
                    id: passcodeField
                    objectName: "staffPasscodeField"
                    width: parent.width - 32
                    hintText: "Passcode"
                    maximumLines: 1
                    maximumLength: 4
                    counter: Component { Item {} }
                    inputMethodHints: Qt.ImhDigitsOnly
                    obscureText: screen.passcodeHidden
                    inputFormatters: [ InputFormatter { kind: InputFormatter.Digital; maxDigits: 4 } ]
                    text: screen.cubit ? screen.cubit.passcode : ""
                    onTextChanged: if (screen.cubit) screen.cubit.setPasscode(text)
                    suffix: Component {
                        Item {
                            objectName: "staffPasscodeEye"
                            width: 32
                            height: 32
                            Accessible.role: Accessible.Button
                            Accessible.name: screen.passcodeHidden ? "Show passcode" : "Hide passcode"
                            AppImage {
                                anchors.centerIn: parent
                                asset: screen.passcodeHidden ? "assets/icons/ic_eye_off.svg"
                                                             : "assets/icons/ic_eye.svg"
                                imageHeight: 22
                                tint: Theme.textSubtle
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: eyeGate.request()
                            }
                        }
                    }
                }
            }

            Repeater {
                model: screen.cubit ? screen.cubit.groups : []

                Column {
                    width: content.width
                    required property var modelData

                    Rectangle {
                        width: parent.width
                        height: 40
                        color: Theme.fillLight
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.header
                            font: AppTextStyles.poppinsW600(14)
                            color: Theme.textBody
                        }
                    }

                    Repeater {
                        model: modelData.rows

                        Item {
                            required property var modelData
                            required property int index
                            width: content.width
                            height: 52

                            Text {
                                anchors.left: parent.left
                                anchors.leftMargin: 16
                                anchors.right: flagSwitch.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.label
                                elide: Text.ElideRight
                                font: AppTextStyles.poppinsW400(14)
                                color: Theme.text
                            }
                            AppSwitchButton {
                                id: flagSwitch
                                objectName: "permissionSwitch_" + modelData.flag
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                value: screen.cubit ? screen.cubit.flags[modelData.flag] === true : false
                                Accessible.role: Accessible.CheckBox
                                Accessible.name: modelData.label
                                onChanged: screen.cubit.toggle(modelData.flag)
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                anchors.left: parent.left
                                anchors.leftMargin: 16
                                anchors.right: parent.right
                                height: 1
                                color: Theme.fill
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: saveBar
        visible: screen.showSaveButton && screen.cubit !== null && !screen.cubit.initial
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: visible ? 76 : 0

        AppButton {
            objectName: "staffPermissionSave"
            anchors.fill: parent
            anchors.margins: 14
            radius: 24
            centered: true
            text: "Save"
            disabled: !(screen.cubit && screen.cubit.haveUpdate)
            Accessible.name: "Save"
            onTapped: screen.cubit.savePressed()
        }
    }
}
