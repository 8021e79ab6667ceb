import QtQuick
import Plumeo

// One row of a settings card: an icon, the title and an optional right chevron, with a
// thin line above when `divider` is on. The row is a button named by its title.
Item {
    id: root

    property string title: ""
    property string icon: ""
    property bool raster: false
    property bool chevron: false
    property bool divider: false

    signal tapped()

    implicitWidth: 300
    implicitHeight: 56

    Rectangle {
        visible: root.divider
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        height: 1
        color: Theme.fill
    }
    AppImage {
        id: image
        visible: root.icon.length > 0
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        asset: root.icon
        imageWidth: 30
        imageHeight: 30
        tint: root.raster ? "" : Theme.icon
    }
    Text {
        anchors.left: image.visible ? image.right : parent.left
        anchors.leftMargin: image.visible ? 12 : 16
        anchors.right: arrow.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        font: AppTextStyles.poppinsW500(15)
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    AppImage {
        id: arrow
        visible: root.chevron
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        asset: "assets/icons/ic_chevron_right.svg"
        imageWidth: 24
        imageHeight: 24
    }
    TapTarget {
        name: root.title
        ringRadius: 0
        onTapped: root.tapped()
    }
}
