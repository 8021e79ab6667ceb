import QtQuick
import Plumeo

// "Select Month": a month grid that closes with the date moved to the tapped month.
Rectangle {
    id: root
    objectName: "selectMonthDialog"

    property var request: null
    property var date: new Date()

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
        text: "Select Month"
        font: AppTextStyles.poppinsW600(18)
        color: Theme.text
    }
    MonthPicker {
        anchors.top: title.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        selectedColor: Theme.accentStrong
        date: root.date
        onChanged: (picked) => { if (root.request) root.request.close(picked) }
    }
}
