import QtQuick
import Plumeo

// The rounded dialog button: blue and white when active, grey with a border when not;
// 150 wide on tablets, 120 on phones.
Rectangle {
    id: root

    property string text: ""
    property bool isActive: false
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    signal tapped()

    width: tablet ? 150 : 120
    height: 44
    radius: 12
    color: isActive ? Theme.accentStrong : Theme.fillLight
    border.width: isActive ? 0 : 1
    border.color: Theme.border

    Text {
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font: AppTextStyles.poppinsW500(14)
        color: root.isActive ? Theme.onAccent : Theme.textSubtle
        Accessible.ignored: true
    }
    TapTarget {
        name: root.text
        ringRadius: 12
        onTapped: root.tapped()
    }
}
