import QtQuick
import Plumeo

// The permissions section of the tablet record, with its Save button.
Item {
    id: root
    property string staffId: ""

    StaffPermissionTabModel {
        id: model
        staffId: root.staffId
    }

    StaffPermissionScreen {
        anchors.fill: parent
        cubit: model.cubit
        showSaveButton: true
    }
}
