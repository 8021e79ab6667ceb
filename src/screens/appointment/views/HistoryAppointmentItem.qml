import QtQuick
import Plumeo

// One line of the customer's history: the status icon with the timeline connector, the
// start, then the service and the staff member (grey and struck through for a no-show).
Item {
    id: root
    objectName: "historyAppointmentItem"

    // A map of "icon", "date", "service", "staff", "noShow", "showLine".
    property var line: ({})

    implicitWidth: 350
    implicitHeight: Math.max(left.height, texts.implicitHeight)

    Column {
        id: left
        spacing: 4
        Rectangle {
            width: 38
            height: 38
            radius: 19
            color: Theme.accentTint
            AppImage {
                objectName: "historyItemIcon"
                anchors.centerIn: parent
                asset: root.line.icon || ""
                imageWidth: 20
                imageHeight: 20
            }
        }
        Rectangle {
            objectName: "historyItemConnector"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 2
            height: Math.max(46, texts.implicitHeight - 42)
            color: root.line.showLine ? Theme.border : "transparent"
        }
    }

    Column {
        id: texts
        anchors.left: left.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        spacing: 14
        Text {
            objectName: "historyItemDate"
            text: root.line.date || ""
            font: AppTextStyles.poppinsW400(13)
            color: Theme.textMuted
        }
        Text {
            objectName: "historyItemText"
            width: parent.width
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.StyledText
            readonly property string grey: Theme.textMuted
            readonly property bool noShow: root.line.noShow || false
            function esc(s) {
                return (s || "").replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            }
            function part(s, weight, colour) {
                const c = noShow ? grey : colour
                const body = "<font color='" + c + "'><span style='font-weight:" + weight + "'>" + esc(s) + "</span></font>"
                return noShow ? "<s>" + body + "</s>" : body
            }
            text: part(root.line.service, 600, Theme.text) + "&nbsp;&nbsp;" + part("With", 400, grey)
                  + "&nbsp;&nbsp;" + part(root.line.staff, 500, Theme.text)
            font: AppTextStyles.poppinsW400(14)
        }
    }
}
