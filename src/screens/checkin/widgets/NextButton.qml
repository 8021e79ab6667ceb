import QtQuick
import Plumeo

// The kiosk's round Next button: blue and tappable when enabled, grey and inert otherwise.
Rectangle {
    id: root
    objectName: "nextButton"

    property bool disabled: false
    signal tapped()

    width: 80
    height: 80
    radius: 40
    color: disabled ? Theme.fillStrong : Theme.accentStrong
    Accessible.role: Accessible.Button
    Accessible.name: "Next"

    AppImage {
        anchors.centerIn: parent
        asset: "assets/icons/ic_right_big.svg"
        imageHeight: 36
        imageWidth: 36
        // The arrow stays readable on the disabled grey.
        tint: root.disabled ? Theme.textDisabled : Theme.onAccent
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: Theme.onAccentWash
        visible: area.pressed && !root.disabled
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !root.disabled
        onClicked: root.tapped()
    }
}
