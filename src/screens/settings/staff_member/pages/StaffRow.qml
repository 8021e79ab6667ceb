import QtQuick
import Plumeo

// One staff member in the list: avatar, name (two lines at most) and a chevron; the
// selected member's row is light blue on a tablet.
Rectangle {
    id: row
    objectName: "staffRow_" + staffId

    property string staffId: ""
    property string name: ""
    property string avatar: ""
    property bool selected: false

    signal tapped()

    height: 60
    color: selected ? Theme.accentTint : Theme.surface

    AppAvatar {
        id: picture
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        size: 30
        avatar: row.avatar
    }
    Text {
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.name
        textFormat: Text.PlainText
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        font: AppTextStyles.poppinsW500(14)
        color: Theme.text
    }
    AppImage {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        asset: "assets/icons/ic_chevron_right.svg"
        imageHeight: 20
        tint: Theme.textMuted
    }
    // The keyboard's way to the member: the pointer's is the list's own tap area.
    TapTarget {
        name: row.name
        selected: row.selected
        handlesPointer: false
        onTapped: row.tapped()
    }
}
