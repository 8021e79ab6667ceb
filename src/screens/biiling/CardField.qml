import QtQuick
import Plumeo

// A card form field kept in step with its text in the billing holder both ways: typing
// fills the holder's text, and the holder emptying it (after tokenisation) empties the field.
AppFormField {
    id: field
    property TextEditingController controller: null
    fillColor: "#F2F2F2"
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
