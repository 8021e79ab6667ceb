import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// One labelled number field of the points and reward page over a text controller: at
// most 12 characters, a tap selects the whole text, every edit is reported.
Column {
    id: root

    property SettingTextController controller: null
    property string label: "Points"
    property string hintText: "0"
    // The amount field: its holder formats what is typed (whole dollars, "$" and
    // "#,##0") and writes it into the controller itself.
    property bool dollars: false
    readonly property alias input: field

    signal edited(string text)

    spacing: 4
    width: 120

    Text {
        text: root.label
        font: AppTextStyles.poppinsW400(12)
        color: Theme.textMuted
    }

    Rectangle {
        width: root.width
        height: 44
        radius: 8
        color: Theme.surface
        border.width: 1
        border.color: field.activeFocus ? Theme.accentStrong : Theme.outline

        Text {
            anchors.fill: parent
            anchors.leftMargin: 12
            verticalAlignment: Text.AlignVCenter
            visible: field.text.length === 0
            text: root.hintText
            font: AppTextStyles.poppinsW400(14)
            color: Theme.textMuted
        }

        TextField {
            id: field
            objectName: root.objectName + "Input"
            anchors.fill: parent
            leftPadding: 12
            rightPadding: 12
            background: null
            font: AppTextStyles.poppinsW400(14)
            maximumLength: 12
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.controller ? root.controller.text : ""
            Accessible.name: root.label
            onTextEdited: {
                if (root.controller && !root.dollars)
                    root.controller.text = text
                root.edited(text)
            }
            onActiveFocusChanged: if (activeFocus) selectAll()
        }

    }
}
