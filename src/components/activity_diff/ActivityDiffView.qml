import QtQuick
import Plumeo

// The change lines of one audit event: a column of rows, each an icon and a wrapped
// text in the row's colour. Without lines the view is an empty box of zero size.
Item {
    id: view
    // A list of ActivityDiff values (an event's computedDiffs).
    property var diffs: []
    // The icon size; the text is one point smaller.
    property real iconSize: 13
    // The space above each row and between icon and text.
    property real spacing: 4

    readonly property var rows: ActivityDiffRows.rows(diffs)

    implicitWidth: rows.length === 0 ? 0 : column.implicitWidth
    implicitHeight: rows.length === 0 ? 0 : column.implicitHeight

    Column {
        id: column
        width: view.width
        visible: view.rows.length > 0

        Repeater {
            model: view.rows
            delegate: Item {
                id: row
                objectName: "activityDiffRow"
                required property var modelData
                width: column.width
                height: view.spacing + Math.max(icon.height, label.implicitHeight)

                AppImage {
                    id: icon
                    objectName: "activityDiffIcon"
                    y: view.spacing
                    asset: row.modelData.icon
                    imageHeight: view.iconSize
                    imageWidth: view.iconSize
                    tint: row.modelData.color.toString()
                }
                Text {
                    id: label
                    objectName: "activityDiffText"
                    x: view.iconSize + view.spacing
                    y: view.spacing
                    width: Math.max(0, row.width - x)
                    text: row.modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: AppTextStyles.poppinsW400(view.iconSize - 1)
                    color: row.modelData.color
                }
            }
        }
    }
}
