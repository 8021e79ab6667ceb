import QtQuick
import Plumeo

// A labelled text field of the service form. The holder's text is read once at the
// start; every edit goes back through `edited`.
Column {
    id: root

    property string label: ""
    property alias field: input
    property string initialText: ""
    property string hint: ""
    property string error: ""
    property bool numbers: false
    property bool price: false
    property int lines: 1
    signal changedText(string text)

    spacing: 6

    Text {
        visible: root.label.length > 0
        text: root.label
        font: AppTextStyles.poppinsW600(14)
        color: Theme.textSecondary
    }

    AppFormField {
        id: input
        width: root.width
        hintText: root.hint
        errorText: root.error
        maximumLines: root.lines
        maximumLength: root.numbers ? 4 : -1
        counter: root.numbers ? emptyCounter : null
        inputMethodHints: root.price ? Qt.ImhFormattedNumbersOnly : (root.numbers ? Qt.ImhDigitsOnly : Qt.ImhNone)
        inputFormatters: root.price ? [priceFormatter] : (root.numbers ? [digits] : [])
        fillColor: Theme.fieldFill
        enabledBorder: ({ radius: 8, width: 0, color: "transparent" })
        errorBorder: ({ radius: 8, width: 1, color: Theme.danger })
        Component.onCompleted: setText(root.initialText)
        onTextChanged: root.changedText(text)
    }

    InputFormatter { id: priceFormatter; kind: InputFormatter.USDCentsPrice }
    InputFormatter { id: digits; kind: InputFormatter.Digital; maxDigits: 4 }
    Component { id: emptyCounter; Item { width: 0; height: 0 } }
}
