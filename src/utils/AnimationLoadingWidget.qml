import QtQuick
import Qt.labs.lottieqt
import Plumeo

// The loading overlay above every page and popup: while AnimationLoading shows, it
// covers the window, takes every tap and shows the spinner or the dots on a white card
// over the dimmed (and, where the renderer can, blurred) screen.
Item {
    id: layer
    objectName: "loadingLayer"

    // What the blur shows: the window's content under this layer.
    property Item backdrop: null

    readonly property int content: AnimationLoading.content
    readonly property bool showing: content !== AnimationLoading.None

    Component.onCompleted: AnimationLoading.attachLayer(layer)
    Component.onDestruction: AnimationLoading.detachLayer(layer)

    Item {
        id: overlay
        objectName: "loadingOverlay"
        anchors.fill: parent
        visible: layer.showing

        Loader {
            anchors.fill: parent
            active: layer.showing && layer.backdrop !== null
                    && GraphicsInfo.api !== GraphicsInfo.Software
            source: "LoadingBackdropBlur.qml"
            onLoaded: item.source = layer.backdrop
        }

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.5)
        }

        MouseArea {
            objectName: "loadingTapBlocker"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            preventStealing: true
            onWheel: (wheel) => { wheel.accepted = true }
        }

        Item {
            readonly property bool dots: layer.content === AnimationLoading.Dots
            anchors.centerIn: parent
            width: dots ? 200 : 100
            height: width

            Rectangle {
                anchors.centerIn: parent
                width: 80
                height: 80
                radius: 12
                color: "white"
            }

            LottieAnimation {
                objectName: "loadingAnimation"
                x: parent.dots ? 5 : 0
                width: parent.width
                height: parent.height
                source: parent.dots ? "qrc:/assets/json/loading_dot.json" : "qrc:/assets/json/loading.json"
                loops: LottieAnimation.Infinite
                autoPlay: true
                visible: layer.showing
            }
        }
    }
}
