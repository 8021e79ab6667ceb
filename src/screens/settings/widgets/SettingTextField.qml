import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// An outlined white text field over a state holder's text controller: typing and caret
// moves go straight into the controller. Up to maximumLines lines wrap (1: one line).
Item {
    id: root

    property SettingTextController controller: null
    property string hintText: ""
    property int maximumLines: 1
    // Digits only, at most this many (0: any text).
    property int digitsOnly: 0
    // Formatted as a phone number while typing.
    property bool phoneFormat: false
    readonly property Item input: maximumLines > 1 ? area : line

    implicitWidth: 300
    implicitHeight: box.height

    Rectangle {
        id: box
        width: root.width
        height: root.maximumLines > 1
                ? Math.max(48, Math.min(area.implicitHeight, root.maximumLines * 20 + 24))
                : 48
        color: Theme.surface
        radius: 8
        border.width: 1
        border.color: root.input.activeFocus ? Theme.accentStrong : Theme.outline
        clip: true

        Text {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: root.maximumLines > 1 ? Text.AlignTop : Text.AlignVCenter
            topPadding: root.maximumLines > 1 ? 12 : 0
            visible: root.input.text.length === 0
            text: root.hintText
            font: AppTextStyles.poppinsW400(14)
            color: Theme.textMuted
            elide: Text.ElideRight
        }

        TextField {
            id: line
            objectName: "settingTextInput"
            visible: root.maximumLines <= 1
            anchors.fill: parent
            leftPadding: 12
            rightPadding: 12
            font: AppTextStyles.poppinsW400(14)
            background: null
            text: root.controller ? root.controller.text : ""
            inputMethodHints: root.digitsOnly > 0 || root.phoneFormat ? Qt.ImhDigitsOnly : Qt.ImhNone
            Accessible.name: root.hintText
            onTextChanged: {
                if (root.controller && visible)
                    root.controller.text = text
                // A text set by code (not typed) shows its start, as a form opens.
                if (!activeFocus)
                    cursorPosition = 0
            }
            // Focus from the keyboard or from code goes to the end of the text, as before; a tap
            // then places the caret where it lands.
            onActiveFocusChanged: if (activeFocus) cursorPosition = text.length
            onCursorPositionChanged: if (root.controller && visible)
                                         root.controller.cursorPosition = cursorPosition
        }

        FormatterBinding {
            target: root.digitsOnly > 0 || root.phoneFormat ? line : null
            formatters: [
                InputFormatter {
                    kind: root.phoneFormat ? InputFormatter.AppPhone : InputFormatter.Digital
                    maxDigits: Math.max(1, root.digitsOnly)
                }
            ]
        }

        Flickable {
            visible: root.maximumLines > 1
            anchors.fill: parent
            contentHeight: area.implicitHeight
            clip: true
            TextArea.flickable: TextArea {
                id: area
                objectName: "settingTextArea"
                leftPadding: 12
                rightPadding: 12
                topPadding: 12
                bottomPadding: 12
                wrapMode: TextEdit.Wrap
                font: AppTextStyles.poppinsW400(14)
                background: null
                text: root.controller ? root.controller.text : ""
                Accessible.name: root.hintText
                onTextChanged: if (root.controller && root.maximumLines > 1) root.controller.text = text
                onCursorPositionChanged: if (root.controller && root.maximumLines > 1)
                                             root.controller.cursorPosition = cursorPosition
            }
        }
    }
}
