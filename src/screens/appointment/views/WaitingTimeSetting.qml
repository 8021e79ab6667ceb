import QtQuick
import Plumeo

// The calendar header's waiting time; a tap opens "Select waiting time".
Item {
    id: root
    objectName: "waitingTimeSetting"
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    visible: waiting.shown
    implicitWidth: visible ? label.implicitWidth + 16 : 0
    implicitHeight: 32

    WaitingTimeModel { id: waiting }

    Text {
        id: label
        objectName: "waitingTimeText"
        anchors.centerIn: parent
        text: waiting.text
        font: AppTextStyles.poppinsW700(root.tablet ? 16 : 12)
        color: Theme.accentStrong
    }
    TapHandler {
        enabled: waiting.pressable
        onTapped: waiting.open()
    }
    Accessible.role: Accessible.Button
    Accessible.name: "Waiting time " + waiting.text
}
