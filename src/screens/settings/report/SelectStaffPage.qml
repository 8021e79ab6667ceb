import QtQuick
import Plumeo

// The staff picker: "Unselect all" / "Select all", the staff members with round ticks,
// and "Save" while one is ticked.
Rectangle {
    id: page
    objectName: "SelectStaffPage"

    property var route
    readonly property SelectStaffCubit cubit: route ? route.holder : null

    color: Theme.surface

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Select staff"
        bottomLine: true

        Item {
            objectName: "selectStaffSave"
            visible: page.cubit ? page.cubit.canSave : false
            width: saveLabel.implicitWidth + 32
            height: 56
            Accessible.role: Accessible.Button
            Accessible.name: "Save"
            Text {
                id: saveLabel
                anchors.centerIn: parent
                text: "Save"
                font: AppTextStyles.poppinsW600(16)
                color: Theme.accentStrong
            }
            TapHandler { onTapped: page.cubit.save() }
        }
    }

    Item {
        id: links
        anchors.top: bar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width - 32)
        anchors.margins: 16
        height: 40
        Text {
            objectName: "selectStaffUnselectAll"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "Unselect all"
            font.family: AppTextStyles.poppinsW400(14).family
            font.pixelSize: 14
            font.underline: true
            color: Theme.textMuted
            Accessible.role: Accessible.Button
            Accessible.name: text
            TapHandler { margin: 10; onTapped: page.cubit.onChangeAllServiceState(false) }
        }
        Text {
            objectName: "selectStaffSelectAll"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Select all"
            font.family: AppTextStyles.poppinsW400(14).family
            font.pixelSize: 14
            font.underline: true
            color: Theme.textMuted
            Accessible.role: Accessible.Button
            Accessible.name: text
            TapHandler { margin: 10; onTapped: page.cubit.onChangeAllServiceState(true) }
        }
    }

    AppLoadingDot {
        anchors.centerIn: parent
        visible: page.cubit ? page.cubit.initial : false
    }

    ListView {
        objectName: "selectStaffList"
        anchors.top: links.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width - 32)
        anchors.bottom: parent.bottom
        visible: page.cubit ? !page.cubit.initial : false
        spacing: 8
        clip: true
        model: page.cubit ? page.cubit.staffs : null
        delegate: Item {
            id: entry
            required property string staffId
            required property string name
            required property string avatar
            required property bool selected
            objectName: "selectStaffRow_" + staffId
            width: ListView.view.width
            height: 56
            Accessible.role: Accessible.CheckBox
            Accessible.name: name
            Accessible.checked: selected
            AppAvatar {
                id: picture
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                size: 40
                avatar: entry.avatar
                backgroundColor: Theme.border
            }
            Text {
                anchors.left: picture.right
                anchors.leftMargin: 12
                anchors.right: tick.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: entry.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: AppTextStyles.poppinsW500(14)
            }
            Rectangle {
                id: tick
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                radius: 11
                color: entry.selected ? Theme.accentStrong : Theme.surface
                // Two pixels wide: a one-pixel circle shows lighter than its colour.
                border.width: entry.selected ? 0 : 2
                border.color: Theme.outline
                AppImage {
                    anchors.centerIn: parent
                    visible: entry.selected
                    asset: "assets/icons/ic_checked.svg"
                    imageWidth: 14
                    imageHeight: 14
                    tint: Theme.onAccent
                }
            }
            TapHandler { onTapped: page.cubit.onChangeServiceState(entry.staffId) }
        }
    }
}
