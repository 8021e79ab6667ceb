import QtQuick
import QtQuick.Layouts

// A column of the given children with a new separator between each two of them (none
// after the last), aligned across as given, inside an optional padding.
Item {
    id: root
    objectName: "separatedColumn"

    default property list<Item> items
    property Component separator: null
    property int crossAxisAlignment: Qt.AlignLeft
    property real padding: 0

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    // The separators made by the last rebuild.
    property var made: []

    function rebuild() {
        for (const line of made)
            line.destroy()
        made = []
        for (let i = 0; i < items.length; ++i)
            items[i].parent = null
        const lines = []
        for (let i = 0; i < items.length; ++i) {
            items[i].parent = column
            items[i].Layout.alignment = crossAxisAlignment
            if (separator !== null && i < items.length - 1) {
                const line = separator.createObject(column)
                if (line) {
                    line.Layout.alignment = crossAxisAlignment
                    lines.push(line)
                }
            }
        }
        made = lines
    }

    onItemsChanged: if (completed) rebuild()
    onSeparatorChanged: if (completed) rebuild()
    property bool completed: false
    Component.onCompleted: { completed = true; rebuild() }

    ColumnLayout {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 0
    }
}
