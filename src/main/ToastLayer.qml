import QtQuick
import Plumeo

// Shows the toasts that C++ code requests, one at a time, at the top of the window.
Item {
    id: layer
    objectName: "toastLayer"

    property var queue: []

    function showNext() {
        if (toast.visible || queue.length === 0)
            return
        const next = queue.shift()
        label.text = next.text
        toast.color = next.kind === 0 ? "#4CAF50" : (next.kind === 1 ? "#F05B72" : "#333333")
        toast.visible = true
        timer.interval = next.durationMs
        timer.restart()
    }

    Connections {
        target: MyApp
        function onToastRequested(kind, text, durationMs) {
            layer.queue.push({ kind: kind, text: text, durationMs: durationMs })
            layer.showNext()
        }
    }

    Rectangle {
        id: toast
        objectName: "toast"
        visible: false
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, label.implicitWidth + 32)
        height: label.implicitHeight + 24
        radius: 8

        Text {
            id: label
            objectName: "toastText"
            anchors.centerIn: parent
            color: "white"
            textFormat: Text.PlainText
            font.pixelSize: 14
        }
    }

    Timer {
        id: timer
        onTriggered: {
            toast.visible = false
            layer.showNext()
        }
    }
}
