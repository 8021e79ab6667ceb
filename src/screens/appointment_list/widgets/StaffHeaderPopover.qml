import QtQuick
import Plumeo

// A staff column header's choices; each closes the popover with its choice. They are
// controls of the Tab chain, so the keyboard reaches them in the popover's focus trap.
Rectangle {
    id: root
    objectName: "staffHeaderPopover"
    property var request: null

    function choose(choice) {
        const frame = root.parent ? root.parent.parent : null
        const request = root.request ? root.request : (frame ? frame.request : null)
        if (request)
            request.close(choice)
    }

    width: 190
    height: 89
    color: Theme.surface
    radius: 8

    Column {
        anchors.fill: parent
        Item {
            objectName: "editSchedule"
            width: root.width
            height: 44
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: "Edit Schedule"
                font: AppTextStyles.poppinsW400(14)
                color: Theme.text
            }
            TapTarget {
                name: "Edit Schedule"
                ringRadius: 0
                onTapped: root.choose("edit")
            }
        }
        Rectangle { width: root.width; height: 1; color: Theme.border }
        Item {
            objectName: "setNotWorking"
            width: root.width
            height: 44
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: "Set on Not Working"
                font: AppTextStyles.poppinsW400(14)
                color: Theme.text
            }
            TapTarget {
                name: "Set on Not Working"
                ringRadius: 0
                onTapped: root.choose("off")
            }
        }
    }
}
