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
    color: Theme.background

    Item {
        id: content
        anchors.fill: parent

        PageStack {
            id: stack
            objectName: "rootStack"
            anchors.fill: parent
        }

        SheetLayer {
            id: sheets
            anchors.fill: parent
            navigator: MyApp.navigator
        }

        TransparentRouteLayer {
            id: transparentRoutes
            anchors.fill: parent
            navigator: MyApp.navigator
        }

        DialogLayer {
            id: dialogs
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
        id: loading
        anchors.fill: parent
        backdrop: content
    }

    // Escape closes the topmost dialog, route, sheet or page as its close control would.
    Shortcut {
        sequences: [StandardKey.Cancel]
        // The one window of the application: the key counts whether or not the window
        // system has made it the active one.
        context: Qt.ApplicationShortcut
        onActivated: EscapeKey.dispatch([loading, dialogs, transparentRoutes, sheets, stack])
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
