import QtQuick
import Plumeo

// The page of a form: a white card centred on the page background, at most maxWidth
// wide (500 on a tablet, 380 on a phone when none is given). A tap that no control
// takes hides the keyboard.
Rectangle {
    id: root
    objectName: "myChildViewOnTablet"

    property real maxWidth: -1
    default property alias content: body.data
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)
    readonly property real widthLimit: maxWidth > 0 ? maxWidth : (tablet ? 500 : 380)
    readonly property real innerPadding: tablet ? 30 : 20

    color: Theme.background

    MouseArea {
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    Rectangle {
        id: card
        objectName: "myChildViewCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: Math.min(root.widthLimit, root.width)
        height: Math.max(0, root.height - 40)
        color: Theme.surface
        radius: 12
        border.width: 1
        border.color: Theme.border
        clip: true

        Item {
            id: body
            x: root.innerPadding
            y: root.innerPadding
            width: card.width - 2 * root.innerPadding
            height: card.height - 2 * root.innerPadding
        }
    }
}
