import QtQuick
import Plumeo

// The kiosk's name step: one centred field, Next from two characters.
CheckinBaseView {
    id: page
    objectName: "FillNameScreen"

    property var route
    readonly property CheckinCubit cubit: route ? route.holder : null
    property string name: ""

    title: "What is your name?"
    leadingIcon: "assets/icons/ic_back_grey.svg"

    Column {
        anchors.fill: parent
        anchors.topMargin: page.height / 10
        spacing: 32

        KioskTextField {
            id: field
            objectName: "nameField"
            anchors.horizontalCenter: parent.horizontalCenter
            width: KioskLayout.compact(page.width) ? page.width - 48 : page.width / 2
            placeholder: "Name"
            inputMethodHints: Qt.ImhNoPredictiveText
            onEdited: text => page.name = text
            Component.onCompleted: field.input.forceActiveFocus()
        }

        NextButton {
            id: next
            anchors.horizontalCenter: parent.horizontalCenter
            disabled: !(page.cubit && page.cubit.nameAccepted(page.name))
            onTapped: page.cubit.nameEntered(page.name)
        }
    }

    // Return in the field is Next.
    Connections {
        target: field.input
        function onAccepted() {
            if (!next.disabled)
                next.tapped()
        }
    }
}
