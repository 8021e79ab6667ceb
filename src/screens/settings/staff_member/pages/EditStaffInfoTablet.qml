import QtQuick
import Plumeo

// The Details section of the tablet staff record: the member's form with its own Cancel
// and Save; the section stays as it is after a save.
Item {
    id: root
    objectName: "editStaffInfoTablet"
    property var staff

    EnterStaffInfoHolder {
        id: holder
        staff: root.staff
    }

    Text {
        id: title
        x: (parent.width - FormWidth.of(parent.width - 40)) / 2
        y: 12
        text: "Details"
        font: AppTextStyles.poppinsW600(18)
        color: Theme.text
    }

    EnterStaffInfo {
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        cubit: holder.cubit
        showButtons: true
        hasDoneStep: true
    }
}
