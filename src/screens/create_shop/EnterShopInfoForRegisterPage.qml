import QtQuick
import Plumeo

// "Basic Shop Information": the business name and e-mail of a new owner's first shop,
// checked only when "Done" is tapped.
Rectangle {
    id: page
    objectName: "enterShopInfoForRegister"

    property var route
    readonly property bool tablet: DeviceClass.isTabletSize(width, height)

    color: Theme.surface

    function done() {
        name.validate()
        email.validate()
        if (ShopInfoForm.save(name.text, email.text))
            MyApp.navigator.pop()
    }

    TapHandler { onTapped: page.forceActiveFocus() }

    MyAppBar {
        id: bar
        width: parent.width
        title: "Basic Shop Information"
        bottomLine: true

        Text {
            objectName: "shopInfoDone"
            anchors.verticalCenter: parent.verticalCenter
            text: "Done"
            font: AppTextStyles.poppinsW500(16)
            color: Theme.accentStrong
            rightPadding: 16
            Accessible.role: Accessible.Button
            Accessible.name: "Done"
            TapHandler { onTapped: page.done() }
        }
    }

    Column {
        anchors.top: bar.bottom
        anchors.topMargin: 24
        width: page.tablet ? page.width / 2 : page.width - 40
        x: (page.width - width) / 2
        spacing: 8

        Text { text: "Business name"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
        AppFormField {
            id: name
            objectName: "shopInfoName"
            width: parent.width
            fillColor: Theme.surface
            hintText: "Enter business name"
            horizontalPadding: 12
            maximumLines: 1
            enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
            errorBorder: ({ radius: 8, width: 1, color: Theme.danger })
            validator: (text) => ShopInfoForm.nameError(text)
            Accessible.name: "Business name"
        }
        Item { width: 1; height: 12 }
        Text { text: "Email"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
        AppFormField {
            id: email
            objectName: "shopInfoEmail"
            width: parent.width
            fillColor: Theme.surface
            hintText: "Enter email"
            horizontalPadding: 12
            maximumLines: 1
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            inputFormatters: [noSpace]
            enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
            errorBorder: ({ radius: 8, width: 1, color: Theme.danger })
            validator: (text) => ShopInfoForm.emailError(text)
            Accessible.name: "Email"
            InputFormatter { id: noSpace; kind: InputFormatter.NoWhitespace }
        }
    }
}
