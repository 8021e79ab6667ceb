import QtQuick
import QtQuick.Shapes
import Plumeo

// The standard loading indicator inside pages, lists and load-more footers: a blue
// circular spinner, centred.
Item {
    id: root
    objectName: "appLoading"
    implicitWidth: 40
    implicitHeight: 40

    Shape {
        id: spinner
        anchors.centerIn: parent
        width: 36
        height: 36

        ShapePath {
            strokeColor: Theme.accentStrong
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 18
                centerY: 18
                radiusX: 15
                radiusY: 15
                startAngle: 0
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
