import QtQuick
import QtQuick.Shapes
import Plumeo

// The speech-bubble outline drawn over the message preview's box.
Item {
    id: root
    default property alias content: inner.data

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 1.5
            strokeColor: Theme.textHeading
            fillColor: "transparent"
            PathSvg { path: SpeechBubblePath.svg(root.width, root.height) }
        }
    }

    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.topMargin: 20
        anchors.bottomMargin: 50
    }
}
