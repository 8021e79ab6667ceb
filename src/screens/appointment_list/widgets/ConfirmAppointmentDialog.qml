import QtQuick
import Plumeo

// "Confirm Reschedule": where the booking was and where it goes. "Reschedule" closes with
// the notification choice, "Cancel" with nothing.
Rectangle {
    id: root
    objectName: "confirmReschedule"

    property var request: null
    property string fromText
    property string toText
    property real cardWidth: 400
    property bool sendNotification: false

    // Return is "Reschedule".
    function handleReturn() {
        if (root.request)
            root.request.close(root.sendNotification)
        return true
    }

    width: cardWidth
    height: column.implicitHeight + 16
    radius: 8
    color: Theme.surface

    MouseArea { anchors.fill: parent }

    Column {
        id: column
        width: parent.width

        Text {
            x: 16
            width: parent.width - 32
            topPadding: 16
            bottomPadding: 16
            text: "Confirm Reschedule"
            font: AppTextStyles.poppinsW500(16)
            color: Theme.text
        }
        Rectangle { width: parent.width; height: 1; color: Theme.border }
        Item { width: 1; height: 24 }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "From:"; font: AppTextStyles.poppinsW400(14); color: Theme.textBody }
        Item { width: 1; height: 4 }
        Text {
            objectName: "rescheduleFrom"
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.fromText
            font: AppTextStyles.poppinsW500(14)
            color: Theme.text
        }
        Item { width: 1; height: 4 }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "To:"; font: AppTextStyles.poppinsW400(14); color: Theme.textBody }
        Item { width: 1; height: 4 }
        Text {
            objectName: "rescheduleTo"
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.toText
            font: AppTextStyles.poppinsW500(14)
            color: Theme.text
        }
        Item {
            objectName: "rescheduleNotify"
            width: parent.width
            height: 48
            Row {
                anchors.centerIn: parent
                spacing: 4
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    radius: 2
                    border.width: 2
                    border.color: root.sendNotification ? Theme.accentStrong : Theme.outline
                    color: root.sendNotification ? Theme.accentStrong : Theme.surface
                    Text {
                        anchors.centerIn: parent
                        visible: root.sendNotification
                        text: "✓"
                        color: Theme.onAccent
                        font.pixelSize: 12
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Send notification to the customer"
                    font: AppTextStyles.poppinsW400(14)
                    color: Theme.text
                }
            }
            // A check box in the Tab chain before the buttons: Space toggles it, Return
            // goes on to the dialog's "Reschedule".
            Item {
                objectName: "rescheduleNotifyToggle"
                anchors.fill: parent
                activeFocusOnTab: true
                Accessible.role: Accessible.CheckBox
                Accessible.name: "Send notification to the customer"
                Accessible.focusable: true
                Accessible.checkable: true
                Accessible.checked: root.sendNotification
                Accessible.onToggleAction: root.sendNotification = !root.sendNotification
                Accessible.onPressAction: root.sendNotification = !root.sendNotification
                Keys.onSpacePressed: (event) => {
                    if (!event.isAutoRepeat)
                        root.sendNotification = !root.sendNotification
                }
                FocusRing {
                    ringRadius: 4
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.sendNotification = !root.sendNotification
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.border }
        Item { width: 1; height: 24 }
        Row {
            x: 16
            spacing: 16
            readonly property real buttonWidth: (root.width - 48) / 2
            AppButton {
                objectName: "rescheduleCancel"
                width: parent.buttonWidth
                height: 45
                radius: 6
                color: Theme.surface
                borderColor: Theme.danger
                borderWidth: 1
                text: "Cancel"
                centered: true
                textColor: Theme.dangerText
                textStyle: AppTextStyles.poppinsW500(16)
                Accessible.name: "Cancel"
                onTapped: if (root.request) root.request.close()
            }
            AppButton {
                objectName: "rescheduleConfirm"
                width: parent.buttonWidth
                height: 45
                radius: 6
                text: "Reschedule"
                centered: true
                Accessible.name: "Reschedule"
                onTapped: if (root.request) root.request.close(root.sendNotification)
            }
        }
    }
}
