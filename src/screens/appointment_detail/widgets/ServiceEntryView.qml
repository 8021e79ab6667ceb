import QtQuick
import QtQuick.Layouts
import Plumeo

// One service of the appointment: name and price, staff and request label, start and
// minutes. entry: a map of "name", "price", "staff", "label", "time", "minutes".
Item {
    id: root
    objectName: "serviceEntryView"

    property var entry: ({})

    implicitWidth: 350
    implicitHeight: column.implicitHeight + 24

    component Pair: RowLayout {
        id: pair
        property string lead: ""
        property string value: ""
        property string leadRight: ""
        property string valueRight: ""
        property alias valueItem: valueText
        width: parent ? parent.width : 0
        spacing: 4
        // Read as one line ("with Mia request: requested") rather than word by word.
        Accessible.role: Accessible.StaticText
        Accessible.name: [lead, value, leadRight, valueRight].filter(s => s.length > 0).join(" ")
        Text {
            text: pair.lead
            font: AppTextStyles.poppinsW400(13)
            color: Theme.textMuted
        }
        Text {
            id: valueText
            Layout.fillWidth: true
            text: pair.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: AppTextStyles.poppinsW500(13)
        }
        Text {
            text: pair.leadRight
            font: AppTextStyles.poppinsW400(13)
            color: Theme.textMuted
        }
        Text {
            Layout.maximumWidth: pair.width / 2
            text: pair.valueRight
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: AppTextStyles.poppinsW500(13)
        }
    }

    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        spacing: 6

        RowLayout {
            width: parent.width
            spacing: 8
            // Read as one line, the service with its price.
            Accessible.role: Accessible.StaticText
            Accessible.name: [root.entry.name || "", root.entry.price || ""]
                             .filter(s => s.length > 0).join(", ")
            Text {
                objectName: "serviceEntryName"
                Layout.fillWidth: true
                text: root.entry.name || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: AppTextStyles.poppinsW600(15)
            }
            Text {
                objectName: "serviceEntryPrice"
                text: root.entry.price || ""
                font: AppTextStyles.poppinsW600(15)
                color: Theme.accentStrong
            }
        }
        Pair {
            objectName: "serviceEntryStaff"
            lead: "with"
            value: root.entry.staff || ""
            leadRight: "request:"
            valueRight: root.entry.label || ""
        }
        Pair {
            objectName: "serviceEntryTime"
            lead: "at"
            value: root.entry.time || ""
            leadRight: "for"
            valueRight: root.entry.minutes || ""
        }
    }
}
