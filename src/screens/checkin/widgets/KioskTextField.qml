import QtQuick
import Plumeo

// The kiosk's underlined text field: centred text of size 32, the line grey and blue
// while focused. The text is the field's own; `edited` reports each change.
Item {
    id: root

    property alias text: input.text
    property alias inputMethodHints: input.inputMethodHints
    property alias input: input
    property string placeholder: ""
    signal edited(string text)

    implicitHeight: 72

    TextInput {
        id: input
        objectName: "kioskFieldInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: line.top
        anchors.bottomMargin: 6
        horizontalAlignment: TextInput.AlignHCenter
        font: AppTextStyles.poppinsW500(32)
        color: Theme.text
        clip: true
        selectByMouse: false
        onTextEdited: root.edited(text)
        Accessible.role: Accessible.EditableText
        Accessible.name: root.placeholder
    }

    Rectangle {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: input.activeFocus ? 2 : 1
        color: input.activeFocus ? Theme.accentStrong : Theme.outline
    }
}
