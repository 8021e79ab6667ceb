import QtQuick
import Plumeo

// One staff member's cell of the grid header: picture and name; a tap (not for "Staff"
// sessions or "Anyone" columns) offers "Edit Schedule" and "Set on Not Working".
Item {
    id: cell
    property string name
    property string staffId
    property string avatar
    property bool hidePicture: false
    height: 40

    StaffHeaderActions { id: actions; staffId: cell.staffId }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        Rectangle { width: 1; height: parent.height; color: Theme.border }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 4
            readonly property bool showPicture: !cell.hidePicture
                && (cell.avatar.length > 0 || cell.name.toLowerCase().indexOf("anyone") < 0)
            Rectangle {
                visible: content.showPicture
                width: 24
                height: 24
                radius: 12
                color: Theme.accentTintStrong
                clip: true
                anchors.verticalCenter: parent.verticalCenter
                AppAvatar {
                    visible: cell.avatar.length > 0
                    anchors.fill: parent
                    size: 24
                    avatar: cell.avatar
                }
                AppImage {
                    visible: cell.avatar.length === 0
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_person.svg"
                    imageWidth: 15
                    imageHeight: 15
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, cell.width - 12 - (content.showPicture ? 28 : 0))
                text: cell.name
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.Medium
                color: Theme.textHeading
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: actions.tappable
            }
        }
    }
    // A button where a tap offers the member's actions; elsewhere the name is a text.
    TapTarget {
        objectName: "staffHeaderTap"
        visible: actions.tappable
        name: cell.name
        ringRadius: 0
        onTapped: actions.tap(cell)
    }
}
