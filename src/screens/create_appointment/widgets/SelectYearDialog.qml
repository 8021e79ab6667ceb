import QtQuick
import Plumeo

// "Select Year": the offered years in three columns, opened at the selected one; a tap
// closes the dialog with that year.
Rectangle {
    id: root
    objectName: "selectYearDialog"

    property var request: null
    property var years: []
    property int selectedYear: 0

    width: 300
    height: 300
    radius: 12
    color: Theme.surface

    // Taps on the view's empty parts stay here instead of closing it.
    MouseArea { anchors.fill: parent }

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Select Year"
        font: AppTextStyles.poppinsW600(18)
        color: Theme.text
    }
    GridView {
        id: grid
        objectName: "selectYearGrid"
        anchors.top: title.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        clip: true
        cellWidth: width / 3
        cellHeight: 48
        model: root.years
        boundsBehavior: Flickable.StopAtBounds
        delegate: Item {
            id: cell
            required property int modelData
            objectName: "year" + modelData
            width: grid.cellWidth
            height: grid.cellHeight
            Accessible.role: Accessible.Button
            Accessible.name: String(modelData)
            Rectangle {
                anchors.fill: parent
                anchors.margins: 6
                radius: height / 2
                color: cell.modelData === root.selectedYear ? Theme.accentStrong : "transparent"
            }
            Text {
                anchors.centerIn: parent
                text: cell.modelData
                font: AppTextStyles.poppinsW500(15)
                color: cell.modelData === root.selectedYear ? Theme.onAccent : Theme.textBody
            }
            // Takes the press: the closing tap reaches nothing under the dialog.
            MouseArea { anchors.fill: parent; onClicked: if (root.request) root.request.close(cell.modelData) }
        }
        Component.onCompleted: {
            const index = root.years.indexOf(root.selectedYear)
            if (index >= 0)
                grid.positionViewAtIndex(index, GridView.Center)
        }
    }
}
