import QtQuick
import Plumeo

// The last-visit filter: more than N days since the customer's last visit.
NumberFilterPopover {
    id: root
    objectName: "lastVisitPopover"
    fieldName: "lastVisitField"
    before: "Last visit more than"
    after: "Days"
    initialText: cubit ? cubit.daysText : ""
    onDone: (text) => cubit.doneDays(text)

    Row {
        spacing: 8
        AppSwitchButton {
            id: noAppointments
            anchors.verticalCenter: parent.verticalCenter
            value: true
            onChanged: (v) => value = v
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - 100
            text: "Including customer with no appointments"
            font: AppTextStyles.poppinsW400(13)
            color: Theme.textHeading
            wrapMode: Text.WordWrap
        }
    }
}
