import QtQuick
import Plumeo

// The customer card: name and last visit, phone and e-mail as this session may see
// them, the shop's note and the points. The host owns the values; the card reports
// updatePoints(total).
Item {
    id: root
    objectName: "customerInfoView"

    property string name: ""
    property string phone: ""
    property string phoneCode: ""
    property string email: ""
    property var lastVisit: undefined
    property string customerId: ""
    property bool canDelete: false
    property int points: 0
    property bool emailVerified: false
    property bool phoneVerified: false
    property string avatar: ""
    property string note: ""
    property bool hasNoteField: false
    property string noteText: ""
    property bool noteEditable: true

    signal deleted()
    signal updatePoints(int total)
    signal noteEdited(string text)

    implicitWidth: 350
    implicitHeight: column.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#F8F9FB"
        border.color: "#EEEEEE"
    }

    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 6

        Text {
            objectName: "customerInfoName"
            width: parent.width
            text: root.name
            font: AppTextStyles.poppinsW600(16)
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "customerInfoLastVisit"
            visible: root.lastVisit !== undefined && root.lastVisit !== null
            text: visible ? "Last visit: " + Qt.formatDate(root.lastVisit, "MMM d, yyyy") : ""
            font: AppTextStyles.poppinsW400(12)
            color: "#6B6B6B"
        }
        Text {
            objectName: "customerInfoPhone"
            text: CustomerPhoneText.display(root.phone, root.phoneCode)
            font: AppTextStyles.poppinsW400(14)
        }
        Text {
            objectName: "customerInfoEmail"
            visible: root.email.length > 0
            width: parent.width
            text: CustomerPhoneText.hidden() ? "*****************" : root.email
            font: AppTextStyles.poppinsW400(14)
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "customerInfoNote"
            visible: root.note.length > 0
            width: parent.width
            text: root.note
            wrapMode: Text.Wrap
            font: AppTextStyles.poppinsW400(13)
            color: "#433B54"
            textFormat: Text.PlainText
        }
        Text {
            objectName: "customerInfoPoints"
            text: root.points + " points"
            font: AppTextStyles.poppinsW500(14)
            color: "#1DA1F2"
        }
    }
}
