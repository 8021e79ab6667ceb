import QtQuick
import Plumeo

// The kiosk's phone keypad: the formatted digits above four rows of round keys. What the
// keys do is decided by PhoneKeypadModel; the key size follows the window's width.
Column {
    id: root
    objectName: "phoneNumberKeyboard"

    property bool disabled: false
    readonly property alias model: keypad
    readonly property int keySize: keypad.keyDiameter(Window.width)
    signal handOver(string digits)

    spacing: 14

    // The keypad takes the keyboard: digits, Backspace and Enter press their keys.
    focus: true
    Keys.onPressed: (event) => { event.accepted = keypad.pressPhysicalKey(event.key, event.modifiers) }
    Component.onCompleted: forceActiveFocus()

    PhoneKeypadModel {
        id: keypad
        disabled: root.disabled
        onHandOver: digits => root.handOver(digits)
    }

    Text {
        objectName: "keypadNumber"
        width: keys.width
        height: 48
        anchors.horizontalCenter: parent.horizontalCenter
        text: keypad.formatted
        font: AppTextStyles.poppinsW600(30)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.text
        textFormat: Text.PlainText
    }

    component Key: Rectangle {
        id: key
        property string value: ""
        objectName: "kioskKey_" + value
        width: root.keySize
        height: root.keySize
        radius: width / 2
        color: value === "next" ? (keypad.nextEnabled ? Theme.accentStrong : Theme.fillStrong) : Theme.surface
        border.color: value === "next" ? "transparent" : Theme.border
        Accessible.role: Accessible.Button
        Accessible.name: value === "x" ? "Delete" : value === "next" ? "Next" : value

        Text {
            visible: key.value !== "x" && key.value !== "next"
            anchors.centerIn: parent
            text: key.value
            font: AppTextStyles.poppinsW700(30)
            color: Theme.text
        }
        Rectangle {
            visible: key.value === "x"
            anchors.centerIn: parent
            width: 27
            height: 27
            radius: 13.5
            color: Theme.surface
            border.color: Theme.alert
            border.width: 2
            AppImage {
                anchors.centerIn: parent
                asset: "assets/icons/ic_close.svg"
                imageHeight: 15
                imageWidth: 15
                tint: Theme.alert
            }
        }
        AppImage {
            visible: key.value === "next"
            anchors.centerIn: parent
            asset: "assets/icons/ic_right_big.svg"
            imageHeight: key.width * 0.45
            imageWidth: key.width * 0.45
            // The arrow stays readable on the disabled grey.
            tint: keypad.nextEnabled ? Theme.onAccent : Theme.textDisabled
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.accentPressed
            visible: area.pressed
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: keypad.press(key.value)
        }
    }

    Column {
        id: keys
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Math.round(root.keySize * 0.2)
        Repeater {
            model: [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"], ["x", "0", "next"]]
            Row {
                required property var modelData
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Math.round(root.keySize * 0.4)
                Repeater {
                    model: parent.modelData
                    Key {
                        required property var modelData
                        value: modelData
                    }
                }
            }
        }
    }
}
