import QtQuick
import Plumeo

// One row of the audit trail: a day's title with its arrow, or one record card with its
// time, booking number, sentence and change lines.
Item {
    id: row
    required property bool isDay
    required property int section
    required property int record
    required property string title
    required property bool expanded
    required property string icon
    required property string time
    required property string bookingId
    required property string rich
    required property var diffs
    signal dayTapped(int section)
    signal recordTapped(int section, int record)

    objectName: isDay ? "activitySection" + section : "activityCard"
    height: content.item ? content.item.height : 0

    Loader {
        id: content
        width: row.width
        sourceComponent: row.isDay ? dayTitle : card
    }

    Component {
        id: dayTitle
        Item {
            width: row.width
            height: row.section > 0 ? 48 : 40
            AppImage {
                id: arrow
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                asset: "assets/icons/ic_chevron_down.svg"
                imageWidth: 24
                imageHeight: 24
                tint: Theme.icon
                rotation: row.expanded ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 200 } }
            }
            Text {
                anchors.verticalCenter: arrow.verticalCenter
                x: arrow.width + 8
                width: parent.width - x
                text: row.title
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW600(15)
            }
            MouseArea { anchors.fill: parent; onClicked: row.dayTapped(row.section) }
        }
    }

    Component {
        id: card
        Rectangle {
            width: row.width
            height: cardColumn.implicitHeight + 20
            radius: 10
            color: Theme.surface
            AppImage {
                x: 12; y: 12
                visible: row.icon.length > 0
                asset: row.icon
                imageWidth: 22; imageHeight: 22
            }
            Column {
                id: cardColumn
                x: 46; y: 10
                width: parent.width - 58
                spacing: 4
                Item {
                    width: parent.width
                    height: 18
                    Text { text: row.time; font: AppTextStyles.poppinsW400(12); color: Theme.textSecondary }
                    Text {
                        anchors.right: parent.right
                        text: row.bookingId
                        textFormat: Text.PlainText
                        font: AppTextStyles.poppinsW400(12)
                        color: Theme.textMuted
                    }
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    text: row.rich
                    font: AppTextStyles.poppinsW400(14)
                }
                ActivityDiffView {
                    width: parent.width
                    diffs: row.diffs
                    iconSize: 13
                    spacing: 4
                }
            }
            MouseArea { anchors.fill: parent; onClicked: row.recordTapped(row.section, row.record) }
        }
    }
}
