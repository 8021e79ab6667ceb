import QtQuick
import Plumeo

// Five stars filled to a value from 0 to 5: an amber row over a grey one, clipped from
// the left to value / 5 of its width. Read-only, drawn without animation.
Item {
    id: root
    objectName: "ratingStars"

    property real value: 0
    property real starSize: 16
    readonly property real fraction: Math.max(0, Math.min(1, value / 5))

    implicitWidth: grey.implicitWidth
    implicitHeight: starSize

    component Stars: Row {
        property color starColor: Theme.textDisabled
        Repeater {
            model: 5
            Text {
                required property int index
                width: root.starSize + (index < 4 ? 2 : 0)
                height: root.starSize
                leftPadding: index < 4 ? 1 : 0
                text: "\u2605"
                color: parent.starColor
                font.pixelSize: root.starSize
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Stars { id: grey; starColor: Theme.textDisabled }
    Item {
        objectName: "ratingStarsFill"
        width: grey.implicitWidth * root.fraction
        height: root.starSize
        clip: true
        Stars { starColor: Theme.warning }
    }
}
