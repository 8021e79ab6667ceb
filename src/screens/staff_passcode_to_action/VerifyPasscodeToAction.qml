import QtQuick
import Plumeo

// The passcode keypad over a dimmed screen: the title, four entry dots and the pad.
Item {
    id: root
    objectName: "verifyPasscodePage"

    property var route
    readonly property VerifyPasscodeToActionController holder: route ? route.holder : null
    readonly property int entered: holder ? holder.state.length : 0
    readonly property real keySize: Math.min(72, (Math.min(width, height) - 120) / 4.2)

    // The route layer hands the keyboard's keys over: digits and Backspace press their keys.
    Keys.onPressed: (event) => { event.accepted = root.holder !== null && root.holder.pressPhysicalKey(event.key, event.modifiers) }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimGrey
    }

    Rectangle {
        id: card
        objectName: "passcodeCard"
        anchors.centerIn: parent
        width: pad.width + 64
        height: column.height + 56
        radius: 16
        color: Theme.surface

        // Taps on the card between the keys do nothing.
        MouseArea { anchors.fill: parent }

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 24

            Text {
                objectName: "passcodeTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Enter you passcode"
                font: AppTextStyles.poppinsW600(18)
                color: Theme.text
            }

            Row {
                objectName: "passcodeDots"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Repeater {
                    model: 4
                    Rectangle {
                        objectName: "passcodeDot" + index
                        readonly property bool filled: index < root.entered
                        width: 16
                        height: 16
                        radius: 8
                        color: filled ? Theme.accentStrong : Theme.surface
                        border.color: filled ? Theme.accentStrong : Theme.outline
                        border.width: 1.5
                    }
                }
            }

            Grid {
                id: pad
                columns: 3
                spacing: 16
                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "x", "0", "cancel"]
                    Rectangle {
                        objectName: "passcodeKey_" + modelData
                        width: root.keySize
                        height: root.keySize
                        radius: width / 2
                        color: keyArea.pressed ? Theme.fillStrong : Theme.fillLight
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData === "x" ? "clear" : modelData

                        Text {
                            anchors.centerIn: parent
                            visible: modelData !== "x"
                            text: modelData
                            font: modelData === "cancel" ? AppTextStyles.poppinsW400(12)
                                                         : AppTextStyles.poppinsW500(24)
                            color: Theme.text
                        }
                        AppImage {
                            anchors.centerIn: parent
                            visible: modelData === "x"
                            asset: "assets/icons/ic_refresh.svg"
                            imageHeight: 26
                        }
                        MouseArea {
                            id: keyArea
                            anchors.fill: parent
                            onClicked: if (root.holder) root.holder.press(modelData)
                        }
                    }
                }
            }
        }
    }
}
