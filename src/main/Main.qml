import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The root window: the navigator's pages on a stack, with the toast layer above them.
ApplicationWindow {
    id: window
    objectName: "rootWindow"
    title: MyApp.title
    width: 1280
    height: 800
    visible: true
    color: "#FAFAFA"

    StackView {
        id: stack
        objectName: "rootStack"
        anchors.fill: parent
    }

    Connections {
        target: MyApp.navigator
        function onPushed(page) { stack.push(page.pageUrl, { route: page }) }
        function onReplaced(page) { stack.replace(page.pageUrl, { route: page }) }
        function onResetTo(page) {
            stack.clear(StackView.Immediate)
            stack.push(page.pageUrl, { route: page }, StackView.Immediate)
        }
        function onPopped() { stack.pop() }
    }

    ToastLayer {
        anchors.fill: parent
    }
}
