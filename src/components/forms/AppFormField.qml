import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The standard filled, rounded text field. Input formatters run on each edit of the
// user, in their order; text set by program code goes through setText() so that set and
// typed values look alike. Without a maximum of lines (and without formatters or
// obscuring) the field wraps and grows with its text.
Item {
    id: root

    property string hintText: ""
    property font hintStyle: AppTextStyles.poppinsW400(14)
    // The default hint grey is lost on the default fill: a hint that does not read on the
    // fill takes the muted text colour.
    property color hintColor: HintColour.readable(Theme.hint, fillColor)
    property string labelText: ""
    property Component prefix: null
    property Component suffix: null
    property color fillColor: Theme.fillStrong
    property real horizontalPadding: 20
    property real verticalPadding: 0
    property string text: ""
    property bool autofocus: false
    property int inputMethodHints: Qt.ImhNone
    property int enterKeyType: Qt.EnterKeyDefault
    // 0 for none.
    property int maximumLines: 0
    // -1 for none.
    property int maximumLength: -1
    // Replaces the length counter shown with a maximum length.
    property Component counter: null
    property font textStyle: Qt.font({ pixelSize: 16 })
    property color textColor: Theme.text
    property int textAlignment: Text.AlignLeft
    property bool readOnly: false
    property bool obscureText: false
    property list<InputFormatter> inputFormatters
    // Text to an error text, or "" / undefined for none; run by validate().
    property var validator: undefined
    property string errorText: ""
    // What assistive technology calls the input: the name given to the field, else its
    // label, else its hint. The field itself stays out of the tree; its input stands for it.
    property string accessibleName: Accessible.name.length > 0 ? Accessible.name
                                    : labelText.length > 0 ? labelText : hintText
    property Component errorView: null
    // Borders: { radius, width, color }.
    property var enabledBorder: ({ radius: 20, width: 0, color: "transparent" })
    property var focusedBorder: null
    property var disabledBorder: ({ radius: 20, width: 0, color: "transparent" })
    property var errorBorder: ({ radius: 20, width: 1, color: Theme.danger })

    property string validationError: ""
    readonly property string shownError: errorText.length > 0 ? errorText : validationError
    readonly property bool hasError: shownError.length > 0 || errorView !== null
    readonly property bool singleLine: maximumLines === 1 || obscureText || inputFormatters.length > 0
    // The text input itself (a multi-line one sits in its own scroller).
    readonly property Item input: inputLoader.item && inputLoader.item.field !== undefined
                                  ? inputLoader.item.field : inputLoader.item
    readonly property bool inputFocused: input !== null && input.activeFocus
    readonly property var currentBorder: !root.enabled ? disabledBorder
                                         : hasError ? errorBorder
                                         : inputFocused ? (focusedBorder !== null ? focusedBorder : enabledBorder)
                                         : enabledBorder

    signal edited(string text)
    signal tapped()
    signal submitted(string text)

    // Puts a value set by program code into the field, through the formatters.
    function setText(value) {
        root.text = root.inputFormatters.length > 0 ? binding.formatProgramValue(value) : value
    }
    // Runs the validator; true when no error shows.
    function validate() {
        if (typeof root.validator === "function") {
            const error = root.validator(root.text)
            root.validationError = error ? String(error) : ""
        }
        return root.shownError.length === 0
    }
    function forceInputFocus() {
        if (input)
            input.forceActiveFocus()
    }

    implicitWidth: 200
    implicitHeight: column.implicitHeight
    Accessible.ignored: true

    FormatterBinding {
        id: binding
        target: root.singleLine ? root.input : null
        formatters: root.inputFormatters
        onEdited: (text) => root.edited(text)
    }

    Column {
        id: column
        width: root.width
        spacing: 4

        Rectangle {
            id: box
            objectName: "appFormFieldBox"
            width: parent.width
            height: Math.max(48, inputLoader.implicitHeight + 2 * root.verticalPadding,
                             label.floating ? inputLoader.implicitHeight + 24 : 0)
            color: root.fillColor
            radius: root.currentBorder.radius
            border.width: root.currentBorder.width
            border.color: root.currentBorder.color

            Loader {
                id: prefixLoader
                anchors.left: parent.left
                anchors.leftMargin: root.horizontalPadding
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.prefix
                active: root.prefix !== null
            }

            Item {
                id: inputArea
                anchors.left: prefixLoader.active ? prefixLoader.right : parent.left
                anchors.leftMargin: prefixLoader.active ? 8 : root.horizontalPadding
                anchors.right: suffixLoader.active ? suffixLoader.left : parent.right
                anchors.rightMargin: suffixLoader.active ? 8 : root.horizontalPadding
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: label.floating ? 18 : root.verticalPadding
                anchors.bottomMargin: root.verticalPadding

                Text {
                    id: hint
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: root.textAlignment
                    text: root.hintText
                    font: root.hintStyle
                    color: root.hintColor
                    elide: Text.ElideRight
                    visible: root.text.length === 0 && (root.labelText.length === 0 || root.inputFocused)
                }

                Loader {
                    id: inputLoader
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: root.singleLine ? singleLineInput : multiLineInput
                }
            }

            // After the input, so that Tab reaches the input first.
            Loader {
                id: suffixLoader
                anchors.right: parent.right
                anchors.rightMargin: root.horizontalPadding
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.suffix
                active: root.suffix !== null
            }

            Text {
                id: label
                readonly property bool floating: root.labelText.length > 0
                                                 && (root.inputFocused || root.text.length > 0)
                x: inputArea.x
                y: floating ? 4 : (box.height - height) / 2
                visible: root.labelText.length > 0
                text: root.labelText
                font: AppTextStyles.poppinsW400(14)
                color: Theme.textHeading
                scale: floating ? 0.75 : 1.0
                transformOrigin: Item.TopLeft
            }
        }

        Loader {
            objectName: "appFormFieldError"
            width: parent.width
            active: root.errorView !== null || root.shownError.length > 0
            visible: active
            sourceComponent: root.errorView !== null ? root.errorView : errorTextView
        }

        Loader {
            width: parent.width
            active: root.counter !== null || root.maximumLength > 0
            visible: active
            sourceComponent: root.counter !== null ? root.counter : counterView
        }
    }

    Component {
        id: singleLineInput
        TextField {
            objectName: "appFormFieldInput"
            text: root.text
            onTextChanged: {
                if (root.text !== text)
                    root.text = text
                // A text set by code (not typed) shows its start, as a form opens.
                if (!activeFocus)
                    cursorPosition = 0
            }
            // Focus from the keyboard or from code goes to the end of the text, as before; a tap
            // then places the caret where it lands.
            onActiveFocusChanged: if (activeFocus) cursorPosition = text.length
            // Turning editable puts Qt's caret at the end; a field not being edited keeps
            // showing the start of its text.
            onReadOnlyChanged: if (!activeFocus) cursorPosition = 0
            font: root.textStyle
            color: root.textColor
            horizontalAlignment: root.textAlignment
            verticalAlignment: TextInput.AlignVCenter
            readOnly: root.readOnly
            enabled: root.enabled
            focus: root.autofocus
            echoMode: root.obscureText ? TextInput.Password : TextInput.Normal
            passwordCharacter: "*"
            passwordMaskDelay: 0
            Accessible.name: root.accessibleName
            // Read by the masked accessible view, which Qt Quick leaves unnamed when obscured.
            readonly property string accessibleName: root.accessibleName
            // Qt Quick sends the whole typed text with its change events to an input of the
            // text role; an obscured one gets none. Its accessible view still reports a
            // password field (see MaskedTextAccessible).
            Accessible.role: root.obscureText ? Accessible.Client : Accessible.EditableText
            maximumLength: root.maximumLength > 0 ? root.maximumLength : 32767
            inputMethodHints: root.inputMethodHints
            EnterKey.type: root.enterKeyType
            padding: 0
            background: null
            onAccepted: root.submitted(text)
            onReleased: root.tapped()
            Component.onCompleted: if (root.autofocus) forceActiveFocus()
        }
    }

    Component {
        id: multiLineInput
        // A maximum of more than one line gives the field that many lines from the start;
        // a longer text scrolls inside them from its top. Without one the field grows with
        // its text.
        Flickable {
            objectName: "appFormFieldScroller"
            readonly property Item field: area
            implicitHeight: root.maximumLines > 1
                            ? root.maximumLines * area.font.pixelSize * 1.4 + 24
                            : area.implicitHeight
            height: implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            TextArea.flickable: TextArea {
                id: area
                objectName: "appFormFieldInput"
                text: root.text
                onTextChanged: {
                    if (root.text !== text) {
                        root.text = text
                        if (activeFocus)
                            root.edited(text)
                    }
                }
                font: root.textStyle
                color: root.textColor
                horizontalAlignment: root.textAlignment
                verticalAlignment: TextEdit.AlignTop
                wrapMode: TextEdit.Wrap
                readOnly: root.readOnly
                // Turning editable puts Qt's caret at the end, and the scroller follows the
                // caret; a field not being edited keeps showing the start of its text.
                onReadOnlyChanged: if (!activeFocus) cursorPosition = 0
                Accessible.name: root.accessibleName
                enabled: root.enabled
                inputMethodHints: root.inputMethodHints
                EnterKey.type: root.enterKeyType
                padding: 0
                topPadding: 12
                bottomPadding: 12
                background: null
                onReleased: root.tapped()
                Component.onCompleted: if (root.autofocus) forceActiveFocus()
            }
        }
    }

    Component {
        id: errorTextView
        Text {
            objectName: "appFormFieldErrorText"
            leftPadding: root.horizontalPadding
            text: root.shownError
            font: AppTextStyles.poppinsW400(12)
            color: Theme.dangerText
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }

    Component {
        id: counterView
        Text {
            horizontalAlignment: Text.AlignRight
            rightPadding: root.horizontalPadding
            text: root.text.length + "/" + root.maximumLength
            font: AppTextStyles.poppinsW400(12)
            color: Theme.textSecondary
        }
    }
}
