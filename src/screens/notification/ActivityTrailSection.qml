import QtQuick
import Plumeo

// One day of the audit trail: its title and the day's record cards with their change lines.
MyExpansionTile {
    id: section
    required property var modelData
    required property int index
    readonly property int sectionIndex: index
    signal recordTapped(int section, int record)
    objectName: "activitySection" + index
    initiallyExpanded: modelData.expanded
    arrowSide: Qt.AlignLeft
    title: Text { text: section.modelData.title; font: AppTextStyles.poppinsW600(15) }
    Column {
        width: section.width
        spacing: 6
        Repeater {
            model: section.modelData.records
            Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: "activityCard"
                width: parent.width
                height: cardColumn.implicitHeight + 20
                radius: 10
                color: "white"
                AppImage {
                    x: 12; y: 12
                    visible: card.modelData.icon.length > 0
                    asset: card.modelData.icon
                    imageWidth: 22; imageHeight: 22
                }
                Column {
                    id: cardColumn
                    x: 46; y: 10
                    width: card.width - 58
                    spacing: 4
                    Item {
                        width: parent.width
                        height: 18
                        Text { text: card.modelData.time; font: AppTextStyles.poppinsW400(12); color: "#707B99" }
                        Text {
                            anchors.right: parent.right
                            text: card.modelData.bookingId
                            textFormat: Text.PlainText
                            font: AppTextStyles.poppinsW400(12)
                            color: "#A4ACBA"
                        }
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.StyledText
                        text: card.modelData.rich
                        font: AppTextStyles.poppinsW400(14)
                    }
                    ActivityDiffView {
                        width: parent.width
                        diffs: card.modelData.diffs
                        iconSize: 13
                        spacing: 4
                    }
                }
                TapHandler { onTapped: section.recordTapped(section.sectionIndex, card.index) }
            }
        }
    }
}
