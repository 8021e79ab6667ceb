import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// A three-dot button that opens a short menu of red actions under it; a second tap
// closes it. items: [{ name, onTap }].
Row {
    id: root
    objectName: "myMenuAnchor"

    property color iconColor: Theme.icon
    property var items: []
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)
    readonly property bool menuOpen: menu.opened

    Item { width: 40; height: 1 }

    Rectangle {
        id: button
        objectName: "myMenuAnchorButton"
        width: 36
        height: 36
        radius: 4
        color: "transparent"
        border.width: root.tablet ? 1 : 0
        border.color: Theme.text
        AppImage {
            anchors.centerIn: parent
            asset: "assets/icons/ic_dots.svg"
            imageWidth: 20
            imageHeight: 20
            tint: root.iconColor.toString().slice(0, 7)
        }
        TapHandler { onTapped: menu.opened ? menu.close() : menu.open() }

        Popup {
            id: menu
            objectName: "myMenuAnchorMenu"
            y: button.height + 10
            padding: 0
            // A press on the button itself is the button's to toggle.
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
            background: Rectangle {
                color: Theme.fill
                radius: 5
                border.width: 1
                border.color: Theme.border
            }
            contentItem: Column {
                Repeater {
                    model: root.items
                    Item {
                        required property var modelData
                        objectName: "myMenuAnchorItem"
                        width: 60 + 24
                        height: 40
                        Text {
                            x: 12
                            width: 60
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.name || ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: AppTextStyles.montserratW500(14)
                            color: Theme.dangerText
                        }
                        TapHandler {
                            onTapped: {
                                menu.close()
                                if (typeof modelData.onTap === "function")
                                    modelData.onTap()
                            }
                        }
                    }
                }
            }
        }
    }
}
