import QtQuick
import QtQuick.Layouts
import Plumeo

// The on-screen numeric keypad: four rows of keys under an optional read-only field.
// What each key does is decided by KeyboardPointModel.
Column {
    id: root

    // The host's text; without one the keypad edits a text of its own.
    property TextEditingController controller: null
    property InputFormatter formatter: null
    property bool isShowInput: false
    property real widthButton: DeviceClass.isTabletSize(Window.width, Window.height) ? 60 : 40
    property string cancelValue: ""
    // True when the host handles "Cancel" (onCancel); else the route closes.
    property bool handlesCancel: false
    // Extra view under the field, given `keypadController`.
    property Component inputBuilder: null
    readonly property TextEditingController keypadController: keypad.controller
    readonly property KeyboardPointModel keypadModel: keypad

    signal tapKey(string key)
    signal done(int value)
    signal doneText(string text)
    signal cancel(string value)
    signal closeRequested()

    spacing: 0

    // While it shows, the keypad takes the keyboard: digits, Backspace and Enter press
    // their keys.
    focus: true
    Keys.onPressed: (event) => { event.accepted = keypad.pressPhysicalKey(event.key, event.modifiers) }
    onVisibleChanged: if (visible) forceActiveFocus()
    Component.onCompleted: if (visible) forceActiveFocus()
    // Focused, it is read as the keypad with the amount it holds; each change is spoken.
    Accessible.role: Accessible.Pane
    Accessible.name: "Keypad"
    Accessible.description: keypad.controller.text
    Accessible.focusable: true
    LiveAnnouncement { text: root.visible ? keypad.controller.text : "" }

    KeyboardPointModel {
        id: keypad
        controller: root.controller
        formatter: root.formatter
        cancelValue: root.cancelValue
        handlesCancel: root.handlesCancel
        onTapKey: key => root.tapKey(key)
        onDone: value => root.done(value)
        onDoneText: text => root.doneText(text)
        onCancel: value => root.cancel(value)
        onCloseRequested: root.closeRequested()
    }

    Rectangle {
        visible: root.isShowInput
        width: parent.width
        height: 48
        radius: 8
        border.color: Theme.accentStrong
        color: Theme.surface
        Text {
            objectName: "keypadInput"
            anchors.fill: parent
            anchors.rightMargin: 16
            anchors.leftMargin: 16
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            font: AppTextStyles.poppinsW500(18)
            text: keypad.controller.text.length > 0 ? keypad.controller.text : "0"
            color: keypad.controller.text.length > 0 ? Theme.text : Theme.textDisabled
            textFormat: Text.PlainText
        }
    }

    Loader {
        active: root.inputBuilder !== null
        width: parent.width
        sourceComponent: root.inputBuilder
    }

    Item {
        visible: root.inputBuilder !== null || root.isShowInput
        width: 1
        height: 24
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Repeater {
            model: [["7", "8", "9", "Delete"], ["4", "5", "6", "Clear"],
                    ["1", "2", "3", "Cancel"], ["00", "0", ".", "Done"]]
            Row {
                id: keyRow
                required property var modelData
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: keyRow.modelData
                    Item {
                        id: key
                        required property string modelData
                        readonly property bool numeric: keypad.isNumericUsingRegularExpression(modelData)
                        readonly property bool isDone: modelData === "Done"
                        width: (numeric ? root.widthButton : 2 * root.widthButton) + 10
                        height: root.widthButton
                        Rectangle {
                            objectName: "key_" + key.modelData
                            anchors.fill: parent
                            anchors.leftMargin: 5
                            anchors.rightMargin: 5
                            radius: 4
                            color: key.isDone && keypad.hasText ? Theme.accentStrong : Theme.fillLight
                            Text {
                                anchors.centerIn: parent
                                text: key.modelData
                                font: AppTextStyles.poppinsW500(key.numeric ? 18 : 14)
                                color: key.isDone && keypad.hasText ? Theme.onAccent : Theme.text
                            }
                            TapTarget {
                                name: key.modelData
                                onTapped: keypad.press(key.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
