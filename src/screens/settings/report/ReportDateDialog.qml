import QtQuick
import Plumeo

// The report's date dialog: a month calendar between firstDate and lastDate; a tap on
// an allowed day closes it with that day as "yyyy-MM-dd".
Rectangle {
    id: root
    objectName: "reportDateDialog"

    property var request: null
    // "yyyy-MM-dd".
    property string initialDay: ""
    property string firstDay: ""
    property string lastDay: ""

    implicitWidth: 340
    implicitHeight: 400
    radius: 12
    color: Theme.surface

    MouseArea { anchors.fill: parent }

    ReportCalendarState {
        id: calendar
        initialDay: root.initialDay
        firstDay: root.firstDay
        lastDay: root.lastDay
    }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Row {
            width: parent.width
            height: 36
            Repeater {
                model: [
                    { text: "«", years: -1, months: 0 },
                    { text: "‹", years: 0, months: -1 }
                ]
                delegate: Text {
                    required property var modelData
                    width: 28
                    height: 36
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.text
                    font: AppTextStyles.poppinsW600(18)
                    color: calendar.canGoBack ? Theme.text : Theme.textDisabled
                    TapHandler {
                        onTapped: modelData.years !== 0 ? calendar.shiftYears(modelData.years)
                                                         : calendar.shiftMonths(modelData.months)
                    }
                }
            }
            Text {
                objectName: "reportDateTitle"
                width: parent.width - 4 * 28
                height: 36
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: calendar.title
                font: AppTextStyles.poppinsW600(16)
            }
            Repeater {
                model: [
                    { text: "›", years: 0, months: 1 },
                    { text: "»", years: 1, months: 0 }
                ]
                delegate: Text {
                    required property var modelData
                    width: 28
                    height: 36
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.text
                    font: AppTextStyles.poppinsW600(18)
                    color: calendar.canGoForward ? Theme.text : Theme.textDisabled
                    TapHandler {
                        onTapped: modelData.years !== 0 ? calendar.shiftYears(modelData.years)
                                                         : calendar.shiftMonths(modelData.months)
                    }
                }
            }
        }

        Grid {
            columns: 7
            Repeater {
                model: ["S", "M", "T", "W", "T", "F", "S"]
                delegate: Text {
                    required property string modelData
                    width: 44
                    height: 28
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    font: AppTextStyles.poppinsW500(12)
                    color: Theme.textMuted
                }
            }
            Repeater {
                model: calendar.days
                delegate: Rectangle {
                    required property var modelData
                    objectName: "reportDate_" + modelData.iso
                    width: 44
                    height: 44
                    radius: 22
                    color: modelData.selected ? Theme.accentStrong : "transparent"
                    Text {
                        anchors.centerIn: parent
                        text: modelData.day
                        font: AppTextStyles.poppinsW400(14)
                        color: modelData.selected ? Theme.onAccent
                               : !modelData.enabled ? Theme.textDisabled
                               : modelData.inMonth ? Theme.text : Theme.textMuted
                    }
                    TapHandler {
                        enabled: modelData.enabled
                        onTapped: if (root.request) root.request.close(modelData.iso)
                    }
                }
            }
        }
    }
}
