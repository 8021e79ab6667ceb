import QtQuick
import Plumeo

// The booking's creation, then its activity history behind "See more...": the history
// is read only once the section is opened, and the section stays open.
Column {
    id: root
    objectName: "aptHistoryDetail"

    property string createdText: ""
    property string sourceText: ""
    property bool expanded: false
    // The section's holder (AptActivitiesCubit) once it is open.
    property var activities: null

    signal expand()

    spacing: 10

    AptInfoBooking {
        width: root.width
        createdText: root.createdText
        sourceText: root.sourceText
    }

    Text {
        objectName: "aptHistorySeeMore"
        visible: !root.expanded
        text: "See more..."
        font: AppTextStyles.poppinsW400(14)
        color: Theme.textMuted
        TapTarget {
            name: parent.text
            onTapped: root.expand()
        }
    }

    Item {
        id: body
        objectName: "aptHistoryBody"
        visible: root.expanded
        width: root.width
        height: root.expanded ? content.implicitHeight : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }

        Column {
            id: content
            width: parent.width
            spacing: 8

            AppLoadingDot {
                visible: root.activities !== null && root.activities.isLoading
                height: visible ? 80 : 0
                width: 200
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Text {
                objectName: "aptActivityEmpty"
                visible: root.activities !== null && !root.activities.isLoading
                         && root.activities.rows.length === 0
                text: "No activity yet"
                font: AppTextStyles.poppinsW400(13)
                color: Theme.textMuted
            }
            Repeater {
                model: root.activities && !root.activities.isLoading ? root.activities.rows : []
                Row {
                    id: activity
                    required property var modelData
                    objectName: "aptActivityRow"
                    width: content.width
                    spacing: 10
                    AppImage {
                        asset: activity.modelData.icon
                        imageWidth: 20
                        imageHeight: 20
                    }
                    Column {
                        width: activity.width - 30
                        spacing: 2
                        Text {
                            text: activity.modelData.time
                            font: AppTextStyles.poppinsW400(12)
                            color: Theme.textSecondary
                        }
                        Text {
                            objectName: "aptActivityText"
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: Text.StyledText
                            text: activity.modelData.rich
                            font: AppTextStyles.poppinsW400(13)
                        }
                        ActivityDiffView {
                            width: parent.width
                            diffs: activity.modelData.diffs
                            iconSize: 12
                            spacing: 3
                        }
                    }
                }
            }
        }
    }
}
