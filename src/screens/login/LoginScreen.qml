import QtQuick
import Plumeo

// The sign-in screen: user name by phone or e-mail, the password, "Login", the link to the
// password reset and, on a tablet, the check-in mode choice.
Rectangle {
    id: page
    objectName: "loginScreen"

    property var route
    readonly property LoginCubit cubit: route ? route.holder : null
    readonly property bool tablet: DeviceClass.isTabletSize(width, height)
    property int loginBy: 0

    color: Theme.surface

    Component.onCompleted: {
        if (cubit && cubit.prefillPhone.length > 0)
            userName.setText(cubit.prefillPhone)
        if (cubit && cubit.prefillPassword.length > 0)
            password.setText(cubit.prefillPassword)
    }

    function switchTab(index) {
        if (!LoginFormRules.switchesTab(page.loginBy, index))
            return
        page.forceActiveFocus()
        userName.clear()
        page.loginBy = index
        Qt.callLater(userName.focusField)
    }

    function submit() {
        if (cubit)
            cubit.submit(page.loginBy, userName.dialCode, userName.text, password.text)
    }

    TapHandler {
        onTapped: page.forceActiveFocus()
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: page.tablet ? page.width / 2 : 300
            x: (page.width - width) / 2
            y: Math.max(24, (parent.height - implicitHeight) / 2)
            spacing: 20

            Text {
                objectName: "loginLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Plumeo"
                font: AppTextStyles.poppinsW700(36)
                color: Theme.dangerText
            }

            LoginByTabs {
                current: page.loginBy
                onTabTapped: (index) => page.switchTab(index)
            }

            UserNameField {
                id: userName
                width: parent.width
                loginBy: page.loginBy
                lowerCaseEmail: true
                onSubmitted: password.forceInputFocus()
            }

            Column {
                width: parent.width
                spacing: 8

                Text {
                    text: "Password"
                    font: AppTextStyles.poppinsW500(14)
                    color: Theme.textHeading
                }

                AppFormField {
                    id: password
                    objectName: "passwordField"
                    width: parent.width
                    fillColor: Theme.surface
                    hintText: "Password"
                    horizontalPadding: 12
                    maximumLines: 1
                    obscureText: !(page.cubit && page.cubit.state.isShowPass)
                    enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
                    focusedBorder: ({ radius: 8, width: 1, color: Theme.accentStrong })
                    onSubmitted: page.submit()
                    Accessible.name: "Password"
                    suffix: Component {
                        AppImage {
                            objectName: "passwordEye"
                            asset: page.cubit && page.cubit.state.isShowPass
                                   ? "assets/icons/ic_eye_off.svg" : "assets/icons/ic_eye.svg"
                            imageHeight: 22
                            imageWidth: 22
                            tint: Theme.textSecondary
                            ShowPasswordToggle {
                                shown: page.cubit ? page.cubit.state.isShowPass : false
                                onToggled: if (page.cubit) page.cubit.showPass()
                            }
                        }
                    }
                }
            }

            AppButton {
                centered: true
                objectName: "loginButton"
                width: parent.width
                height: 52
                radius: 8
                text: "Login"
                busy: page.cubit ? page.cubit.state.isLoading : false
                busyView: Component {
                    AppLoadingDot { animation: "qrc:/assets/json/loading_dot_white.json"; width: 60; height: 40 }
                }
                Accessible.role: Accessible.Button
                Accessible.name: "Login"
                onTapped: page.submit()
            }

            Text {
                objectName: "forgotPasswordLink"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Forgot your password?"
                font: AppTextStyles.poppinsW500(14)
                color: Theme.accentStrong
                Accessible.ignored: true
                TapTarget {
                    role: Accessible.Link
                    name: parent.text
                    ringRadius: 4
                    onTapped: MyApp.navigator.pushNamed("/forgot_pass")
                }
            }

            Rectangle {
                objectName: "checkinModeBox"
                visible: page.tablet
                anchors.horizontalCenter: parent.horizontalCenter
                readonly property bool on: page.cubit ? page.cubit.state.isChekinMode : false
                width: 160
                height: 44
                radius: 8
                color: on ? Theme.dangerText : Theme.surface
                border.width: on ? 0 : 1
                border.color: Theme.outline

                Text {
                    anchors.centerIn: parent
                    text: "Check in mode"
                    font: AppTextStyles.poppinsW500(14)
                    color: parent.on ? Theme.onAccent : Theme.textDisabled
                    Accessible.ignored: true
                }
                TapTarget {
                    role: Accessible.CheckBox
                    name: "Check in mode"
                    checkable: true
                    checked: parent.on
                    onTapped: if (page.cubit) page.cubit.selectCheckin()
                }
            }
        }
    }
}
