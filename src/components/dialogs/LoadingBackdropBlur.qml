import QtQuick
import Qt5Compat.GraphicalEffects

// The blurred copy of the screen behind the loading overlay (hardware renderers only).
Item {
    id: root
    property Item source: null

    ShaderEffectSource {
        id: capture
        anchors.fill: parent
        sourceItem: root.source
        live: true
        visible: false
    }
    GaussianBlur {
        anchors.fill: parent
        source: capture
        radius: 14
        samples: 29
        deviation: 7
    }
}
