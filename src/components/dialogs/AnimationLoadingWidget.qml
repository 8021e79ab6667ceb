import QtQuick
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

    // While it shows, Escape reaches nothing beneath.
    function handleEscape() { return layer.showing }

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
            color: Theme.scrimHalf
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
                color: Theme.surface
            }

            // Made only while the overlay shows: a playing animation draws a frame at
            // its rate even when hidden.
            Loader {
                id: animation
                readonly property bool dots: parent.dots
                x: dots ? 5 : 0
                width: parent.width
                height: parent.height
                active: layer.showing
                source: "LoopingAnimation.qml"
                onLoaded: {
                    item.objectName = "loadingAnimation"
                    item.source = Qt.binding(() => animation.dots ? "qrc:/assets/json/loading_dot.json"
                                                                  : "qrc:/assets/json/loading.json")
                }
            }
        }
    }
}
