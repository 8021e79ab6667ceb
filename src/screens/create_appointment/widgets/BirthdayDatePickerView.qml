import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// A birthday without a year: a month wheel and a day wheel. Each turn reports the date
// (in the year 18 years back) once both are chosen, else null, as changed(value).
Item {
    id: root
    objectName: "birthdayDatePickerView"

    signal changed(var value)

    property var date: undefined

    implicitWidth: 360
    implicitHeight: 40 + 5 * 52

    // Set once the wheels stand on their first rows; earlier index changes are no turns.
    property bool ready: false
    Component.onCompleted: ready = true

    BirthdayPickerState {
        id: birthday
        date: root.date
    }

    component Wheel: Column {
        id: wheel
        property string title: ""
        property var rows: []
        property alias currentIndex: tumbler.currentIndex
        property alias tumbler: tumbler
        signal turned(int row)
        width: (root.width - 5) / 2
        Text {
            width: parent.width
            height: 40
            text: wheel.title
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: AppTextStyles.poppinsW500(24)
            color: Theme.text
        }
        Tumbler {
            id: tumbler
            width: parent.width
            height: 5 * 52
            model: wheel.rows
            visibleItemCount: 5
            wrap: false
            onCurrentIndexChanged: if (root.ready) wheel.turned(currentIndex)
            delegate: Text {
                required property var modelData
                required property int index
                // The first row means "not chosen"; the title above already names the wheel.
                text: index === 0 ? "\u2014" : modelData
                height: 52
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: AppTextStyles.poppinsW400(20)
                color: index === 0 ? Theme.textMuted : Theme.text
                opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
            }
        }
    }

    // One band across both wheels marks the chosen rows.
    Rectangle {
        objectName: "birthdaySelectionBand"
        x: 0
        y: 40 + 2 * 52
        width: root.width
        height: 52
        radius: 12
        color: Theme.fillLight
    }

    Row {
        anchors.fill: parent
        spacing: 5
        Wheel {
            objectName: "birthdayMonthWheel"
            title: "Month"
            rows: birthday.monthRows
            onTurned: (row) => root.changed(birthday.monthTurned(row))
        }
        Wheel {
            objectName: "birthdayDayWheel"
            title: "Day"
            rows: birthday.dayRows
            onTurned: (row) => root.changed(birthday.dayTurned(row))
        }
    }
}
