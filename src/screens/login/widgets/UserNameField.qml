import QtQuick
import Plumeo

// The user-name field of sign-in and the password reset: an e-mail field, or a phone field
// with its dial-code picker. The phone text is formatted as typed for the chosen code and
// reformatted at once when the code changes.
Item {
    id: root

    // 0 phone, 1 e-mail.
    property int loginBy: 0
    property string dialCode: "+1"
    property bool lowerCaseEmail: false
    readonly property alias text: field.text
    readonly property var countries: LoginFormRules.countryEntries()

    signal edited(string text)
    signal submitted()

    function setText(value) { field.setText(value) }
    function clear() { field.setText("") }
    function focusField() { field.forceInputFocus() }
    function chooseDialCode(code) {
        dialCode = code
        if (loginBy === 0)
            field.setText(LoginFormRules.formatPhone(code, field.text))
        root.edited(field.text)
    }

    implicitWidth: 300
    implicitHeight: field.implicitHeight

    InputFormatter { id: noSpace; kind: InputFormatter.NoWhitespace }
    InputFormatter { id: lowerCase; kind: InputFormatter.LowerCase }
    InputFormatter {
        id: phoneFormat
        kind: LoginFormRules.isDigitsOnly(root.dialCode) ? InputFormatter.AustraliaPhone
                                                         : InputFormatter.InternationalPhone
    }

    AppFormField {
        id: field
        objectName: "userNameField"
        width: parent.width
        fillColor: Theme.surface
        hintText: root.loginBy === 0 ? "Enter phone number" : "Enter your email"
        horizontalPadding: 12
        maximumLines: 1
        enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
        focusedBorder: ({ radius: 8, width: 1, color: Theme.accentStrong })
        inputMethodHints: root.loginBy === 0 ? Qt.ImhDialableCharactersOnly
                                             : (Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase)
        enterKeyType: Qt.EnterKeyNext
        inputFormatters: root.loginBy === 0 ? [noSpace, phoneFormat]
                         : root.lowerCaseEmail ? [noSpace, lowerCase] : [noSpace]
        prefix: root.loginBy === 0 ? dialPicker : null
        onEdited: (text) => root.edited(text)
        onSubmitted: root.submitted()
        Accessible.name: hintText
    }

    Component {
        id: dialPicker
        AppDropdownButton {
            objectName: "dialCodePicker"
            width: 100
            height: 40
            horizontalPadding: 0
            items: root.countries.map(c => c.code)
            selectedValue: root.dialCode
            labelFunction: (code) => {
                const entry = root.countries.find(c => c.code === code)
                return entry ? entry.label : code
            }
            onChanged: (code) => root.chooseDialCode(code)
        }
    }
}
