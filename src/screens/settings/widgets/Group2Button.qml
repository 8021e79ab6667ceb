import QtQuick
import Plumeo

// A right-aligned pair of buttons: a secondary one (white, red label) and a primary one
// (blue, white label), each { text, action }.
Item {
    id: root
    objectName: "group2Button"

    property var secondary: ({ text: "", action: null })
    property var primary: ({ text: "", action: null })

    implicitWidth: row.width
    implicitHeight: 52

    function run(button) {
        if (button && typeof button.action === "function")
            button.action()
    }

    Row {
        id: row
        anchors.right: parent.right
        spacing: 12
        AppButton {
            objectName: "group2ButtonSecondary"
            width: 100
            height: 52
            radius: 26
            centered: true
            color: Theme.surface
            borderColor: Theme.border
            borderWidth: 1
            text: root.secondary.text || ""
            textStyle: AppTextStyles.poppinsW600(18)
            textColor: Theme.dangerText
            onTapped: root.run(root.secondary)
        }
        AppButton {
            objectName: "group2ButtonPrimary"
            width: 100
            height: 52
            radius: 26
            centered: true
            text: root.primary.text || ""
            textStyle: AppTextStyles.poppinsW600(18)
            textColor: Theme.onAccent
            onTapped: root.run(root.primary)
        }
    }
}
