import QtQuick
import Plumeo

// The twelve months in three columns; a tap on an enabled month reports `date` moved to
// it as changed(date). Months before the first one the rule allows are grey.
Item {
    id: root
    objectName: "monthPicker"

    signal changed(date date)

    property color selectedColor: Theme.accentStrong
    property var date: new Date()
    readonly property var cells: PickerRules.monthCells(root.date)

    implicitWidth: 300
    implicitHeight: 4 * 52 + 2

    Rectangle { width: parent.width; height: 1; color: Theme.border }
    Grid {
        y: 1
        width: parent.width
        columns: 3
        columnSpacing: 8
        Repeater {
            model: root.cells
            Item {
                id: cell
                required property var modelData
                objectName: "month" + modelData.month
                width: (root.width - 16) / 3
                height: 52
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 6
                    anchors.bottomMargin: 6
                    radius: height / 2
                    color: cell.modelData.selected ? root.selectedColor : "transparent"
                }
                Text {
                    anchors.centerIn: parent
                    text: cell.modelData.name
                    font: cell.modelData.selected ? AppTextStyles.poppinsW700(15) : AppTextStyles.poppinsW500(15)
                    color: cell.modelData.selected ? Theme.onAccent : !cell.modelData.enabled ? Theme.textDisabled : Theme.textBody
                }
                // Takes the press: a pick that closes the dialog reaches nothing under it.
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.modelData.enabled
                    onClicked: root.changed(PickerRules.moveToMonth(root.date, cell.modelData.month))
                }
            }
        }
    }
    Rectangle { y: 4 * 52 + 1; width: parent.width; height: 1; color: Theme.border }
}
