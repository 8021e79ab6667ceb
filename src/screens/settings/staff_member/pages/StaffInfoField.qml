import QtQuick
import Plumeo

// One input of the staff details form: its label over the field, the red error below;
// the field's text goes to the holder's controller on every change.
Column {
    id: root

    property string label: ""
    property alias hintText: field.hintText
    property alias prefix: field.prefix
    property alias inputFormatters: field.inputFormatters
    property alias inputMethodHints: field.inputMethodHints
    property alias maximumLines: field.maximumLines
    property alias errorText: field.errorText
    property alias fieldEnabled: field.enabled
    property alias field: field
    property TextEditingController controller: null
    property Item next: null

    spacing: 6

    onControllerChanged: if (controller) field.setText(controller.text)

    Text {
        text: root.label
        font: AppTextStyles.poppinsW500(14)
        color: Theme.textHeading
    }
    AppFormField {
        id: field
        objectName: root.objectName + "Field"
        width: root.width
        fillColor: enabled ? Theme.fillLight : Theme.fill
        textStyle: AppTextStyles.poppinsW400(15)
        hintStyle: AppTextStyles.poppinsW400(15)
        hintColor: Theme.hint
        enterKeyType: root.next ? Qt.EnterKeyNext : Qt.EnterKeyDone
        Accessible.name: root.label
        Component.onCompleted: if (root.controller) setText(root.controller.text)
        onTextChanged: if (root.controller && root.controller.text !== text) root.controller.text = text
        onSubmitted: if (root.next) root.next.field.forceInputFocus()
    }
}
