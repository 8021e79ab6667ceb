import QtQuick
import Plumeo

// "New Staff Member": the name and e-mail of a member of the new shop, added with
// "Create" or changed with "Update".
Rectangle {
    id: page
    objectName: "createStaffMemberForCreateShop"

    property var route
    readonly property CreateStaffMemberForm form: route ? route.holder : null
    readonly property bool acceptable: form ? form.state.acceptable : false

    color: Theme.fillLight

    Component.onCompleted: {
        if (!form)
            return
        name.setText(form.initialName)
        email.setText(form.initialEmail)
    }

    function changed() {
        if (form)
            form.edited(name.text, email.text)
    }

    TapHandler { onTapped: page.forceActiveFocus() }

    MyAppBar {
        id: bar
        width: parent.width
        title: "New Staff Member"
        bottomLine: true

        Text {
            objectName: "staffMemberAction"
            anchors.verticalCenter: parent.verticalCenter
            text: page.form ? page.form.actionText : "Create"
            font: AppTextStyles.poppinsW500(16)
            color: page.acceptable ? Theme.accentStrong : Theme.textDisabled
            rightPadding: 16
            Accessible.role: Accessible.Button
            Accessible.name: text
            MouseArea {
                anchors.fill: parent
                onClicked: if (page.form) page.form.submit(name.text, email.text)
            }
        }
    }

    Rectangle {
        anchors.top: bar.bottom
        anchors.topMargin: 20
        x: 20
        width: parent.width - 40
        height: card.implicitHeight + 40
        radius: 12
        color: Theme.surface

        Column {
            id: card
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 8

            Row {
                spacing: 2
                Text { text: "Name"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
                Text { text: "*"; font: AppTextStyles.poppinsW500(14); color: Theme.dangerText }
            }
            AppFormField {
                id: name
                objectName: "staffMemberName"
                width: parent.width
                fillColor: Theme.surface
                hintText: "Enter name"
                horizontalPadding: 12
                maximumLines: 1
                enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
                focusedBorder: ({ radius: 8, width: 1, color: Theme.accentStrong })
                Accessible.name: "Name"
                onEdited: page.changed()
            }
            Item { width: 1; height: 24 }
            Text { text: "Email"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
            AppFormField {
                id: email
                objectName: "staffMemberEmail"
                width: parent.width
                fillColor: Theme.surface
                hintText: "name@example.com"
                horizontalPadding: 12
                maximumLines: 1
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
                focusedBorder: ({ radius: 8, width: 1, color: Theme.accentStrong })
                Accessible.name: "Email"
                onEdited: page.changed()
            }
        }
    }
}
