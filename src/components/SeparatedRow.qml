import QtQuick
import QtQuick.Layouts

// A row of the given children with a new separator between each two of them, from the
// start and centred across; no children give an empty row.
Item {
    id: root
    objectName: "separatedRow"

    default property list<Item> items
    property Component separator: null

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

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
            items[i].parent = row
            items[i].Layout.alignment = Qt.AlignVCenter
            if (separator !== null && i < items.length - 1) {
                const line = separator.createObject(row)
                if (line) {
                    line.Layout.alignment = Qt.AlignVCenter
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

    RowLayout {
        id: row
        height: root.height
        spacing: 0
    }
}
