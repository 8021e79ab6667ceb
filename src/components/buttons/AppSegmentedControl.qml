import QtQuick
import Plumeo

// A full-width segmented control. It keeps nothing: a tap reports the segment's index
// and the owner changes selectedIndex. For assistive technology it is a tab list whose
// selected tab is the selected segment.
Item {
    id: root

    property int selectedIndex: 0
    // Index to label, in index order.
    property var segments: ({ 0: "From", 1: "To" })
    property color selectedColor: Theme.fillSelected
    property color unselectedColor: Theme.surface
    property color borderColor: Theme.outline
    property font selectedTextStyle: AppTextStyles.poppinsW500(14)
    property color selectedTextColor: Theme.text
    property font unselectedTextStyle: AppTextStyles.poppinsW500(14)
    property color unselectedTextColor: Theme.textMuted

    readonly property var indexes: Object.keys(segments).map(Number).sort((a, b) => a - b)

    signal tapped(int index)

    implicitHeight: 32
    Accessible.role: Accessible.PageTabList

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        radius: 32
        color: root.unselectedColor
        border.width: 0.7
        border.color: root.borderColor
        clip: true

        Row {
            anchors.fill: parent
            Repeater {
                model: root.indexes
                Rectangle {
                    required property int modelData
                    readonly property bool selected: modelData === root.selectedIndex
                    objectName: "segment" + modelData
                    width: frame.width / root.indexes.length
                    height: frame.height
                    radius: 32
                    color: selected ? root.selectedColor : root.unselectedColor
                    border.width: 0.7
                    border.color: root.borderColor

                    Text {
                        anchors.centerIn: parent
                        text: root.segments[parent.modelData]
                        font: parent.selected ? root.selectedTextStyle : root.unselectedTextStyle
                        color: parent.selected ? root.selectedTextColor : root.unselectedTextColor
                        Accessible.ignored: true
                    }

                    TapTarget {
                        role: Accessible.PageTab
                        name: root.segments[parent.modelData]
                        selected: parent.selected
                        ringRadius: 32
                        onTapped: root.tapped(parent.modelData)
                    }
                }
            }
        }
    }
}
