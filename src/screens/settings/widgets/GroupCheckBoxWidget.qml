import QtQuick
import Plumeo

// A labelled round checkbox. A tap flips its own copy of the value at once and reports
// it; the owner's value is taken again whenever the owner sets it.
Row {
    id: root
    objectName: "groupCheckBoxWidget"

    property string label: ""
    property bool value: false
    // The value shown (the owner's, or the last tap's).
    property bool checked: value

    signal changed(bool value)

    spacing: 8
    onValueChanged: checked = value

    AppCheckbox {
        objectName: "groupCheckBox"
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        boxShape: "circle"
        activeColor: Theme.accentStrong
        value: root.checked
        onChanged: (value) => {
            root.checked = value
            root.changed(value)
        }
    }
    Text {
        objectName: "groupCheckBoxLabel"
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textFormat: Text.PlainText
        font: AppTextStyles.poppinsW500(14)
        // A ticked name reads in the text colour; the others stay muted.
        color: root.checked ? Theme.textHeading : Theme.textMuted
    }
}
