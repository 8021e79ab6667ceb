import QtQuick
import Plumeo

// A settings section: its title in semi-bold, the description 4 pixels under it and
// the control 12 pixels lower.
Column {
    id: root

    property string title: ""
    property string description: ""
    default property alias control: controlSlot.data

    spacing: 0

    Text {
        width: root.width
        text: root.title
        textFormat: Text.PlainText
        font: AppTextStyles.poppinsW600(16)
        color: Theme.text
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 4 }
    Text {
        width: root.width
        text: root.description
        textFormat: Text.PlainText
        font: AppTextStyles.poppinsW400(14)
        color: Theme.textMuted
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 12 }
    Column {
        id: controlSlot
        width: root.width
        spacing: 12
    }
}
