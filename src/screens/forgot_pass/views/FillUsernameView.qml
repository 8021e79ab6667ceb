import QtQuick
import Plumeo

// The reset's first step: the user name by phone or e-mail and "Continue", which sends the
// text exactly as shown (no dial code, no lower-casing).
Column {
    id: root
    objectName: "fillUsernameView"

    property bool isLoading: false
    property int loginBy: 0
    readonly property bool canContinue: ForgotPasswordRules.canContinue(loginBy, userName.text)

    signal submit(string username)

    spacing: 20

    function switchTab(index) {
        if (!LoginFormRules.switchesTab(root.loginBy, index))
            return
        root.forceActiveFocus()
        userName.clear()
        root.loginBy = index
        Qt.callLater(userName.focusField)
    }

    Item { width: 1; height: Math.max(0, (Window.height * 0.1) - 20) }

    LoginByTabs {
        current: root.loginBy
        onTabTapped: (index) => root.switchTab(index)
    }

    UserNameField {
        id: userName
        width: parent.width
        loginBy: root.loginBy
    }

    AppButton {
        centered: true
        objectName: "continueButton"
        width: parent.width
        height: 52
        radius: 8
        text: "Continue"
        busy: root.isLoading
        disabled: !root.canContinue
        busyView: Component {
            AppLoadingDot { animation: "qrc:/assets/json/loading_dot_white.json"; width: 60; height: 40 }
        }
        Accessible.role: Accessible.Button
        Accessible.name: "Continue"
        onTapped: root.submit(userName.text)
    }
}
