import QtQuick
import Plumeo

// "Sent to phone number" or "Send from": the label, the country chooser and the number.
Flow {
    id: root
    property string label: ""
    property NotificationSettingCubit cubit: null
    // "owner" or "second".
    property string which: "owner"
    readonly property int country: cubit ? (which === "owner" ? cubit.ownerCountry : cubit.secondCountry) : 0
    readonly property string number: cubit ? (which === "owner" ? cubit.ownerPhone : cubit.secondPhone) : ""
    spacing: 12

    Text { height: 44; verticalAlignment: Text.AlignVCenter; text: root.label; font: AppTextStyles.poppinsW600(15) }
    Row {
        spacing: 6
        AppDropdownButton {
            objectName: root.which + "CountryChooser"
            width: 100
            height: 44
            items: ["\u{1F1FA}\u{1F1F8} +1", "\u{1F1E6}\u{1F1FA} +61"]
            selectedValue: items[root.country]
            onChanged: (item) => {
                const c = items.indexOf(item)
                if (root.which === "owner") root.cubit.ownerCountry = c; else root.cubit.secondCountry = c
            }
        }
        AppFormField {
            id: field
            objectName: root.which + "PhoneField"
            width: 250
            maximumLines: 1
            hintText: "Enter phone number"
            fillColor: Theme.surface
            inputMethodHints: Qt.ImhDialableCharactersOnly
            enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
            inputFormatters: [phone]
            Component.onCompleted: setText(root.number)
            onTextChanged: if (root.cubit) {
                if (root.which === "owner") root.cubit.ownerPhone = text; else root.cubit.secondPhone = text
            }
        }
    }
    onNumberChanged: if (field.text !== number) field.setText(number)
    InputFormatter { id: phone; kind: InputFormatter.AppPhone; phoneCode: root.country === 1 ? "+61" : "+1" }
}
