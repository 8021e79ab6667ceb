import QtQuick
import Plumeo

// The customer form: full name, phone, e-mail (editing only), birthday month and day,
// and the shop's note, with Cancel and Save. The host sets `customer` (edit mode) or
// `enteredText` (create mode) and hears the outcome through done(result).
Item {
    id: root
    objectName: "createCustomerView"

    // A CustomerModel for edit mode; undefined for create mode.
    property var customer: undefined
    property var visitData: undefined
    property string enteredText: ""
    // The argument of "/edit_customer" (a CustomerEditArg), in place of the three above.
    property var editArg: undefined
    readonly property CustomerFormController form: ownForm

    signal done(var result)

    implicitWidth: 400
    implicitHeight: column.implicitHeight

    CustomerFormController { id: ownForm }

    Component.onCompleted: {
        if (root.editArg !== undefined)
            ownForm.setupFromArg(root.editArg)
        else
            ownForm.setup(root.customer, root.visitData, root.enteredText)
    }

    Connections {
        target: ownForm
        function onDone(result) { root.done(result) }
    }

    component Label: Text {
        font: AppTextStyles.poppinsW500(14)
        color: Theme.textHeading
    }

    component FieldBox: Rectangle {
        color: Theme.fillStrong
        radius: 20
    }

    Column {
        id: column
        width: root.width
        spacing: 8

        Label { text: "Full name" }
        AppFormField {
            id: nameField
            objectName: "customerNameField"
            width: parent.width
            maximumLines: 1
            hintText: "Enter full name"
            text: ownForm.name
            onTextChanged: ownForm.setName(text)
            Accessible.name: "Full name"
        }

        Label { text: "Phone" }
        AppFormField {
            id: phoneField
            objectName: "customerPhoneField"
            width: parent.width
            hintText: "Enter phone number"
            inputMethodHints: Qt.ImhDialableCharactersOnly
            readOnly: ownForm.phoneReadOnly
            inputFormatters: [ InputFormatter { kind: InputFormatter.AppPhone } ]
            text: ownForm.phone
            onTextChanged: ownForm.setPhone(text)
            Accessible.name: "Phone"
        }

        Label { text: "Email"; visible: ownForm.isEdit }
        AppFormField {
            objectName: "customerEmailField"
            visible: ownForm.isEdit
            width: parent.width
            maximumLines: 1
            hintText: "Enter email"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText
            readOnly: ownForm.emailReadOnly
            text: ownForm.email
            onTextChanged: ownForm.setEmail(text)
            Accessible.name: "Email"
        }

        Label { text: "Date of Birth" }
        Row {
            width: parent.width
            spacing: 12

            AppDropdownButton {
                objectName: "customerMonthDropdown"
                width: (parent.width - parent.spacing) / 2
                height: 48
                hintText: "Month"
                items: ownForm.monthItems
                selectedValue: ownForm.month > 0 ? ownForm.month : undefined
                labelFunction: (m) => ownForm.monthName(m)
                decoration: FieldBox {}
                onChanged: (item) => ownForm.setMonth(item)
                Accessible.name: "Month"
            }
            AppDropdownButton {
                objectName: "customerDayDropdown"
                width: (parent.width - parent.spacing) / 2
                height: 48
                hintText: "Day"
                enabled: ownForm.month > 0
                items: ownForm.dayItems
                selectedValue: ownForm.day > 0 ? ownForm.day : undefined
                decoration: FieldBox {}
                onChanged: (item) => ownForm.setDay(item)
                Accessible.name: "Day"
            }
        }

        Label { text: "Note" }
        AppFormField {
            objectName: "customerNoteField"
            width: parent.width
            hintText: "Enter note"
            text: ownForm.note
            onTextChanged: ownForm.setNote(text)
            Accessible.name: "Note"
        }

        Item { width: 1; height: 8 }

        Row {
            width: parent.width
            spacing: 12

            AppButton {
                objectName: "customerCancelButton"
                width: (parent.width - parent.spacing) / 2
                height: 48
                radius: 24
                color: Theme.surface
                borderColor: Theme.accentStrong
                borderWidth: 1
                textColor: Theme.accentStrong
                centered: true
                text: "Cancel"
                onTapped: ownForm.cancel()
                Accessible.name: "Cancel"
            }
            AppButton {
                objectName: "customerSaveButton"
                width: (parent.width - parent.spacing) / 2
                height: 48
                radius: 24
                centered: true
                text: "Save"
                disabled: ownForm.saveDisabled
                busy: ownForm.busy
                onTapped: ownForm.save()
                Accessible.name: "Save"
            }
        }
    }
}
