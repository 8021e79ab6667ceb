import QtQuick
import Plumeo

// The kiosk's name step: one centred field, Next at its row's end from two characters.
CheckinBaseView {
    id: page
    objectName: "FillNameScreen"

    property var route
    readonly property CheckinCubit cubit: route ? route.holder : null
    property string name: ""

    title: "What is your name?"
    leadingIcon: "assets/icons/ic_back_grey.svg"

    // One row: the field centred (filling the space left of Next on a narrow window) and
    // Next at the row's right end.
    Item {
        anchors.fill: parent
        anchors.topMargin: page.height / 10

        NextButton {
            id: next
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            disabled: !(page.cubit && page.cubit.nameAccepted(page.name))
            onTapped: page.cubit.nameEntered(page.name)
        }

        KioskTextField {
            id: field
            objectName: "nameField"
            readonly property bool compact: KioskLayout.compact(page.width)
            x: compact ? 24 : (parent.width - width) / 2
            anchors.verticalCenter: next.verticalCenter
            width: compact ? next.x - 16 - x : page.width / 2
            placeholder: "Name"
            inputMethodHints: Qt.ImhNoPredictiveText
            onEdited: text => page.name = text
            Component.onCompleted: field.input.forceActiveFocus()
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
