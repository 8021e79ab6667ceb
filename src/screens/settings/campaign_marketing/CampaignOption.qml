import QtQuick
import Plumeo

// One choice of an option box: a select mark, a title (bold when chosen) and a grey line
// of explanation.
Item {
    id: root

    property string title: ""
    property string subtitle: ""
    property bool selected: false
    signal chosen()

    implicitHeight: Math.max(mark.height, texts.implicitHeight) + 16

    SelectWidget {
        id: mark
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 8
        value: root.selected
        enabled: false
    }

    Column {
        id: texts
        anchors.left: mark.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 8
        spacing: 2
        Text {
            width: parent.width
            text: root.title
            font: root.selected ? AppTextStyles.poppinsW600(15) : AppTextStyles.poppinsW400(15)
            color: Theme.textHeading
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: root.subtitle
            font: AppTextStyles.poppinsW400(13)
            color: Theme.textMuted
            wrapMode: Text.WordWrap
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.chosen()
    }
}
