import QtQuick
import Plumeo

// A card form field kept in step with its text in the billing holder both ways: typing
// fills the holder's text, and the holder emptying it (after tokenisation) empties the field.
AppFormField {
    id: field
    property TextEditingController controller: null
    // A field of its own draws its border; inside the card box the box draws it.
    property bool boxed: false
    fillColor: boxed ? Theme.surface : "transparent"
    // The card form passes no hint colour; the field's grey is lost on white.
    hintColor: Theme.hint
    enabledBorder: ({ radius: 8, width: boxed ? 1 : 0, color: Theme.outline })
    disabledBorder: enabledBorder
    inputMethodHints: Qt.ImhDigitsOnly
    onTextChanged: if (controller && controller.text !== text) controller.text = text
    Connections {
        target: field.controller
        function onTextChanged() {
            if (field.controller.text !== field.text)
                field.setText(field.controller.text)
        }
    }
}
