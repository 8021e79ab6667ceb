import QtQuick
import Plumeo

// One settings row: a title and its description, with a switch at their right.
Item {
    id: root

    property string title: ""
    property string description: ""
    property bool value: false

    signal toggled()

    implicitWidth: 300
    implicitHeight: Math.max(texts.implicitHeight, toggle.height)

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW600(16)
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            visible: root.description.length > 0
            text: root.description
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW400(14)
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }
    }

    AppSwitchButton {
        id: toggle
        objectName: "optionSwitch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        value: root.value
        Accessible.name: root.title
        onChanged: root.toggled()
    }
}
