import QtQuick
import Plumeo

// Draws the dialogs that C++ opens through the dialog host: each over a barrier that
// takes every tap (a tap there goes to the request, which closes or not as it says),
// placed in the middle, along the bottom, at its anchor or over the whole window.
Item {
    id: layer
    objectName: "dialogLayer"

    property QmlDialogHost host: null
    // What a blurring dialog blurs behind its barrier (a sibling below this layer).
    property Item backdrop: null
    // The dialogs showing, oldest first.
    readonly property int openCount: entries.length
    property var entries: []

    // Escape goes to the newest dialog, which closes as its cancel control would or, with
    // no way out, stays; nothing behind it sees the key.
    function handleEscape() {
        if (entries.length === 0)
            return false
        const top = entries[entries.length - 1]
        if (top.request)
            top.request.escapePressed()
        return true
    }

    function open(request) {
        const entry = entryComponent.createObject(layer, { request: request })
        if (!entry)
            return
        entries = entries.concat([entry])
        entry.done.connect(function () {
            const back = entry.previousFocus
            entries = entries.filter(e => e !== entry)
            entry.destroy()
            if (back)
                back.forceActiveFocus()
        })
    }

    Connections {
        target: layer.host
        function onDialogOpened(request) { layer.open(request) }
    }

    Component {
        id: entryComponent

        // The keyboard focus stays inside the dialog while it is open: Tab and
        // Shift+Tab go round its controls, and the focus goes back where it was after.
        FocusScope {
            id: entry
            objectName: "dialogEntry"
            anchors.fill: parent

            property DialogRequest request: null
            property Item previousFocus: null
            signal done()

            focus: true
            // Return or Enter that no control of the dialog took: the dialog's own
            // confirming step, for a view that has one (handleReturn()).
            Keys.onPressed: (event) => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                    return
                const shown = view.item
                event.accepted = shown !== null && typeof shown.handleReturn === "function"
                                 && shown.handleReturn()
            }
            Component.onCompleted: {
                previousFocus = Window.activeFocusItem
                forceActiveFocus()
            }
            FocusTrap {}
            FocusHandOver {}
            // Read as a dialog with its title and message as the focus comes in.
            Accessible.role: Accessible.Dialog
            Accessible.name: entry.request && entry.request.properties.title
                             ? entry.request.properties.title : ""
            Accessible.description: entry.request && entry.request.properties.message
                                    ? entry.request.properties.message : ""

            Connections {
                target: entry.request
                function onFinished() { entry.done() }
            }
            onRequestChanged: if (request === null) done()

            Loader {
                anchors.fill: parent
                active: entry.request !== null && entry.request.blurBackdrop
                        && layer.backdrop !== null && GraphicsInfo.api !== GraphicsInfo.Software
                source: "LoadingBackdropBlur.qml"
                onLoaded: item.source = layer.backdrop
            }

            Rectangle {
                id: barrier
                objectName: "dialogBarrier"
                anchors.fill: parent
                color: entry.request ? entry.request.barrierColor : "transparent"
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    onClicked: if (entry.request) entry.request.barrierTapped()
                    onWheel: (wheel) => { wheel.accepted = true }
                }
            }

            Loader {
                id: view
                objectName: "dialogView"
                readonly property int placement: entry.request ? entry.request.placement : DialogRequest.Centered
                readonly property rect anchored: entry.request ? entry.request.anchoredRect : Qt.rect(0, 0, 0, 0)

                x: placement === DialogRequest.Anchored ? anchored.x
                   : placement === DialogRequest.FullWindow ? 0 : (entry.width - width) / 2
                y: placement === DialogRequest.Anchored ? anchored.y
                   : placement === DialogRequest.FullWindow ? 0
                   : placement === DialogRequest.Bottom ? entry.height - height - 8
                   : (entry.height - height) / 2
                // A centred dialog keeps its own size; the others get theirs from the
                // placement (a sheet only its width).
                states: [
                    State {
                        when: view.placement === DialogRequest.Anchored
                        PropertyChanges { target: view; width: view.anchored.width; height: view.anchored.height }
                    },
                    State {
                        when: view.placement === DialogRequest.FullWindow
                        PropertyChanges { target: view; width: entry.width; height: entry.height }
                    },
                    State {
                        when: view.placement === DialogRequest.Bottom
                        PropertyChanges { target: view; width: Math.min(entry.width - 16, 600) }
                    }
                ]

                // A tap on a centred dialog's or a sheet's own surface, between its controls,
                // stops here: only a tap outside it reaches the barrier.
                MouseArea {
                    z: -1
                    anchors.fill: parent
                    enabled: view.placement === DialogRequest.Centered
                             || view.placement === DialogRequest.Bottom
                    acceptedButtons: Qt.AllButtons
                }

                Component.onCompleted: if (entry.request) setSource(entry.request.component, entry.request.properties)
                // A view with a `request` property closes the dialog through it.
                onLoaded: if (item.hasOwnProperty("request")) item.request = entry.request
                onStatusChanged: if (status === Loader.Error && entry.request) entry.request.close()
            }
        }
    }
}
