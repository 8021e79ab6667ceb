import QtQuick
import Plumeo

// The app bar's "Save": blue and tappable while enabled, grey and inert otherwise.
Item {
    id: root

    property bool active: false
    property string text: "Save"

    signal tapped()

    width: label.implicitWidth + 32
    height: 56

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font: AppTextStyles.poppinsW600(16)
        color: root.active ? Theme.accentStrong : Theme.textDisabled
    }
    TapHandler {
        enabled: root.active
        onTapped: root.tapped()
    }
    Accessible.role: Accessible.Button
    Accessible.name: root.text
}
