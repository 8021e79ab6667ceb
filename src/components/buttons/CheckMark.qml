import QtQuick
import QtQuick.Shapes
import Plumeo

// A check mark drawn in a square of the given size.
Shape {
    id: root
    property real size: 20
    property color color: Theme.surface

    width: size
    height: size
    antialiasing: true

    ShapePath {
        strokeColor: root.color
        strokeWidth: Math.max(1.5, root.size / 9)
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        startX: root.size * 0.2; startY: root.size * 0.52
        PathLine { x: root.size * 0.42; y: root.size * 0.72 }
        PathLine { x: root.size * 0.8; y: root.size * 0.3 }
    }
}
