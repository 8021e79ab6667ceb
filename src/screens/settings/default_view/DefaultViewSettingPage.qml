import QtQuick
import Plumeo

// The calendar's display preferences on this device.
Rectangle {
    id: page
    objectName: "DefaultViewSettingPage"

    property var route

    color: Theme.surface

    DefaultViewSettingModel {
        id: model
        objectName: "defaultViewModel"
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Default settings"
        bottomLine: true
    }

    component OptionRow: Rectangle {
        id: row
        property string text: ""
        property bool marked: false
        signal tapped()
        width: parent ? parent.width : 300
        height: 52
        radius: 8
        border.width: 1
        border.color: Theme.border
        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            font: AppTextStyles.poppinsW500(15)
        }
        SelectWidget {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            value: row.marked
            enabled: false
            Accessible.ignored: true
        }
        TapHandler { onTapped: row.tapped() }
        TapTarget {
            name: row.text
            role: Accessible.RadioButton
            checkable: true
            checked: row.marked
            handlesPointer: false
            onTapped: row.tapped()
        }
    }

    component Heading: Text {
        topPadding: 8
        font: AppTextStyles.poppinsW600(16)
    }

    Column {
        anchors.top: bar.bottom
        anchors.topMargin: 16
        x: (parent.width - width) / 2
        width: FormWidth.of(parent.width - 32)
        spacing: 12

        Heading { text: "View" }
        OptionRow {
            objectName: "viewDay"
            text: "Day"
            marked: model.currentView === 1
            onTapped: model.chooseView(1)
        }
        OptionRow {
            objectName: "viewAgenda"
            text: "Agenda"
            marked: model.currentView === 0
            onTapped: model.chooseView(0)
        }
        Heading { text: "Appointment colors" }
        OptionRow {
            objectName: "colorsRandom"
            text: "Random colors"
            marked: model.randomColors
            onTapped: model.chooseColors(true)
        }
        OptionRow {
            objectName: "colorsDefault"
            text: "Default"
            marked: !model.randomColors
            onTapped: model.chooseColors(false)
        }
        Item {
            width: parent.width
            height: 52
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Display appointment count"
                font: AppTextStyles.poppinsW600(16)
            }
            AppSwitchButton {
                objectName: "displayCountSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                value: model.displayCount
                Accessible.name: "Display appointment count"
                onChanged: (v) => model.toggleCount(v)
            }
        }
    }
}
