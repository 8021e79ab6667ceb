import QtQuick
import Plumeo

// The booking form's customer: the customer card once chosen, else a field that opens
// the customer search, with a plus icon that adds a new customer.
Item {
    id: root
    objectName: "customerSearchDropdown"

    property CreateAppointmentCubit cubit: null
    readonly property var card: cubit ? cubit.customerCard : ({})

    implicitHeight: cubit && cubit.hasCustomer ? card.implicitHeight : 48
    height: implicitHeight

    CustomerInfoView {
        id: card
        visible: root.cubit !== null && root.cubit.hasCustomer
        width: root.width
        name: root.card.name || ""
        phone: root.card.phone || ""
        phoneCode: root.card.phoneCode || ""
        email: root.card.email || ""
        lastVisit: root.card.lastVisit
        customerId: root.card.customerId || ""
        points: root.card.points || 0
        emailVerified: root.card.emailVerified === true
        phoneVerified: root.card.phoneVerified === true
        canDelete: true
        hasNoteField: true
        noteText: root.cubit ? root.cubit.customerNote : ""
        noteEditable: root.cubit !== null && root.cubit.customerNoteKnown
        onDeleted: root.cubit.removeCustomer()
        onUpdatePoints: (total) => root.cubit.setCustomerPoints(total)
        onNoteEdited: (text) => root.cubit.customerNote = text
    }

    Rectangle {
        visible: !card.visible
        objectName: "chooseCustomerField"
        width: root.width
        height: 48
        radius: 8
        color: Theme.fillLight
        Accessible.role: Accessible.Button
        Accessible.name: "Choose a customer"
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "Choose a customer"
            font: AppTextStyles.poppinsW400(15)
            color: Theme.textMuted
        }
        TapHandler { onTapped: root.cubit.pickCustomer() }
        AppImage {
            objectName: "addCustomerPlus"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            asset: "assets/icons/ic_plus_circle.svg"
            imageWidth: 24
            imageHeight: 24
            tint: Theme.accentStrong
            Accessible.role: Accessible.Button
            Accessible.name: "Add customer"
            TapHandler { onTapped: root.cubit.addCustomerFromPlus() }
        }
    }
}
