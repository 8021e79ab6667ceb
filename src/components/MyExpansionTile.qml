import QtQuick
import Plumeo

// An expandable section without lines, ripples or paddings of its own: the title with a
// black arrow on the chosen side (or none), the children below while expanded.
Column {
    id: root
    objectName: "myExpansionTile"

    property Component title: null
    default property alias children: body.data
    property bool initiallyExpanded: false
    property bool showTrailing: true
    // Qt.AlignRight (the trailing side) or Qt.AlignLeft.
    property int arrowSide: Qt.AlignRight
    property bool expanded: initiallyExpanded

    Item {
        objectName: "myExpansionTileHeader"
        width: root.width
        height: Math.max(titleLoader.height, 40)

        AppImage {
            id: arrow
            visible: root.showTrailing
            anchors.verticalCenter: parent.verticalCenter
            x: root.arrowSide === Qt.AlignLeft ? 0 : parent.width - width
            asset: "assets/icons/ic_chevron_down.svg"
            imageWidth: 24
            imageHeight: 24
            tint: Theme.icon
            rotation: root.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
        Loader {
            id: titleLoader
            anchors.verticalCenter: parent.verticalCenter
            x: root.showTrailing && root.arrowSide === Qt.AlignLeft ? arrow.width + 8 : 0
            width: parent.width - (root.showTrailing ? arrow.width + 8 : 0)
            sourceComponent: root.title
        }
        TapHandler { onTapped: root.expanded = !root.expanded }
    }

    Column {
        id: body
        objectName: "myExpansionTileBody"
        width: root.width
        visible: root.expanded
    }
}
