import QtQuick
import Plumeo

// One step of the setup guide: a round tick box and the step's text, grey and struck
// through once ticked.
Item {
    id: root

    property bool ticked: false
    property string text: ""

    signal tapped()

    implicitHeight: Math.max(44, label.implicitHeight + 16)
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: ticked

    Item {
        id: box
        width: 22
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        AppImage {
            visible: root.ticked
            anchors.fill: parent
            asset: "assets/icons/ic_checked.svg"
            imageWidth: 22
            imageHeight: 22
        }
        Rectangle {
            visible: !root.ticked
            anchors.fill: parent
            radius: 11
            color: "transparent"
            // Two pixels wide: a one-pixel circle shows lighter than its colour.
            border.width: 2
            border.color: Theme.outline
        }
    }
    Text {
        id: label
        anchors.left: box.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        text: root.text
        font.family: AppTextStyles.poppinsW400(14).family
        font.pixelSize: 14
        font.strikeout: root.ticked
        color: root.ticked ? Theme.textMuted : Theme.textHeading
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
