import QtQuick
import Plumeo

// One line of a report table: a label taking the free width and a right-aligned value.
Rectangle {
    id: root

    property string label: ""
    property string value: ""
    property bool header: false
    property bool bold: false

    implicitHeight: 44
    color: header ? Theme.fillLight : Theme.surface

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: valueText.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: root.header || root.bold ? AppTextStyles.poppinsW600(14) : AppTextStyles.poppinsW400(14)
    }
    Text {
        id: valueText
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: root.value
        font: root.header || root.bold ? AppTextStyles.poppinsW600(14) : AppTextStyles.poppinsW400(14)
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.fill
    }
}
