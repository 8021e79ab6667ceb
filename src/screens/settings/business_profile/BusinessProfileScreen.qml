import QtQuick
import Plumeo

// The shop's profile pages: details, social links, booking hours and holiday hours.
Rectangle {
    id: page
    objectName: "BusinessProfileScreen"

    property var route

    color: Theme.fieldFill

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Business Setup"
        bottomLine: true
    }

    Rectangle {
        anchors.top: bar.bottom
        anchors.topMargin: 16
        x: (parent.width - width) / 2
        width: FormWidth.of(parent.width - 32)
        height: rows.height
        radius: 12
        color: Theme.surface

        Column {
            id: rows
            width: parent.width
            Repeater {
                model: [
                    { title: "Business Details", route: "/businessDetails" },
                    { title: "Social Media", route: "/socialMedia" },
                    { title: "Business hours", route: "/businessHours" },
                    { title: "Holiday hours", route: "/holidayHours" }
                ]
                SettingRow {
                    required property var modelData
                    required property int index
                    width: rows.width
                    divider: index > 0
                    title: modelData.title
                    chevron: true
                    onTapped: SettingNavigation.push(modelData.route)
                }
            }
        }
    }
}
