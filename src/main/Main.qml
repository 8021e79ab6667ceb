import QtQuick
import Plumeo

// The root window: the navigator's pages on a stack; above them the dialogs and the
// toasts; above everything the loading overlay.
Window {
    id: window
    objectName: "rootWindow"
    title: MyApp.title
    width: 1280
    height: 800
    visible: true
    color: ColorConstants.bg

    Item {
        id: content
        anchors.fill: parent

        PageStack {
            id: stack
            objectName: "rootStack"
            anchors.fill: parent
        }

        SheetLayer {
            anchors.fill: parent
            navigator: MyApp.navigator
        }

        TransparentRouteLayer {
            anchors.fill: parent
            navigator: MyApp.navigator
        }

        DialogLayer {
            anchors.fill: parent
            host: MyApp.dialogHost
            backdrop: stack
        }

        ToastLayer {
            anchors.fill: parent
            host: MyApp.dialogHost
        }
    }

    AnimationLoadingWidget {
        anchors.fill: parent
        backdrop: content
    }

    Connections {
        target: MyApp.navigator
        function onPushed(page) { stack.push(page.pageUrl, page) }
        function onReplaced(page) { stack.replace(page.pageUrl, page) }
        function onResetTo(page) {
            stack.clear()
            stack.push(page.pageUrl, page)
        }
        function onPopped() { stack.pop() }
    }
}
