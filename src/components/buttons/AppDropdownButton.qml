import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// A dropdown over a list of items. It keeps nothing: choosing an entry reports its item
// and the owner sets selectedValue.
Item {
    id: root

    property string hintText: ""
    property var items: []
    // An item, or undefined for none.
    property var selectedValue: undefined
    // The items count minutes (shown as 1 hr 30 mins).
    property bool isMinutes: false
    // Item to text; undefined shows the item itself.
    property var labelFunction: undefined
    property real horizontalPadding: 16
    property real verticalPadding: 0
    // The button's background; none by default.
    property Component decoration: null

    readonly property int selectedIndex: selectedValue === undefined || selectedValue === null
                                         ? -1 : items.indexOf(selectedValue)
    readonly property string displayText: selectedIndex >= 0 ? entryText(items[selectedIndex]) : ""

    signal changed(var item)

    function entryText(item) {
        return DropdownEntries.entryText(item, isMinutes, labelFunction)
    }

    implicitWidth: parent ? parent.width : 200
    implicitHeight: 40

    ComboBox {
        id: combo
        objectName: "appDropdownCombo"
        anchors.fill: parent
        model: root.items
        currentIndex: root.selectedIndex
        leftPadding: root.horizontalPadding
        // The text stops before the chevron instead of running under it.
        rightPadding: 4 + 24 + 4
        topPadding: root.verticalPadding
        bottomPadding: root.verticalPadding
        displayText: root.displayText
        // Named by what it shows, or by its hint while nothing is chosen.
        Accessible.name: root.selectedIndex >= 0 ? root.displayText : root.hintText

        onActivated: (index) => {
            root.changed(root.items[index])
            currentIndex = Qt.binding(() => root.selectedIndex)
        }

        background: Loader {
            sourceComponent: root.decoration
            FocusRing {
                ringRadius: 6
                visible: combo.visualFocus
            }
        }

        contentItem: Text {
            objectName: "appDropdownText"
            leftPadding: 0
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.selectedIndex >= 0 ? root.displayText : root.hintText
            font: root.selectedIndex >= 0 ? AppTextStyles.poppinsW400(14) : AppTextStyles.poppinsW400(12)
            color: root.selectedIndex >= 0 ? Theme.text : Theme.textSubtle
        }

        indicator: AppImage {
            x: combo.width - width - 4
            y: (combo.height - height) / 2
            asset: "assets/icons/ic_chevron_down.svg"
            imageHeight: 24
            imageWidth: 24
        }

        delegate: ItemDelegate {
            required property var modelData
            required property int index
            objectName: "appDropdownEntry" + index
            width: combo.width
            height: 40
            contentItem: Text {
                text: root.entryText(parent.modelData)
                font: AppTextStyles.poppinsW400(14)
                elide: Text.ElideRight
                maximumLineCount: 1
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle { color: parent.highlighted ? Theme.fieldFill : Theme.surface }
            highlighted: combo.highlightedIndex === index
        }

        popup: Popup {
            y: combo.height
            width: combo.width
            implicitHeight: Math.min(contentItem.implicitHeight + 2, 40 * 6 + 2)
            padding: 1
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: combo.popup.visible ? combo.delegateModel : null
                currentIndex: combo.highlightedIndex
            }
            background: Rectangle {
                color: Theme.surface
                radius: 5
                border.width: 1
                border.color: Theme.border
            }
        }
    }
}
