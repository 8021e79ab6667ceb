import QtQuick
import Plumeo

// The report menu: "Payroll" and "Daily" in one white card.
Rectangle {
    id: page
    objectName: "ReportScreen"

    property var route

    color: Theme.fillLight

    ReportMenu { id: menu }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Report"
        bottomLine: true
    }

    Rectangle {
        anchors.top: bar.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 600)
        height: entries.height
        radius: 12
        color: Theme.surface

        Column {
            id: entries
            width: parent.width
            Repeater {
                model: [
                    { name: "reportPayroll", label: "Payroll", route: "/payroll", icon: "assets/icons/ic_billing.svg" },
                    { name: "reportDaily", label: "Daily", route: "/daily", icon: "assets/icons/ic_calendar.svg" }
                ]
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: entries.width
                    Rectangle {
                        visible: index > 0
                        x: 16
                        width: parent.width - 32
                        height: 1
                        color: Theme.fill
                    }
                    Item {
                        objectName: modelData.name
                        width: parent.width
                        height: 56
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.label
                        AppImage {
                            id: icon
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            asset: modelData.icon
                            imageWidth: 24
                            imageHeight: 24
                        }
                        Text {
                            anchors.left: icon.right
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            font: AppTextStyles.poppinsW500(16)
                        }
                        AppImage {
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            asset: "assets/icons/ic_chevron_right.svg"
                            imageWidth: 20
                            imageHeight: 20
                        }
                        TapHandler { onTapped: menu.open(modelData.route) }
                    }
                }
            }
        }
    }
}
