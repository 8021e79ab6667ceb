import QtQuick
import QtQuick.Layouts
import Plumeo

// The phone's staff page of a service: who provides it, on the holder of the service page.
Rectangle {
    id: root
    objectName: "serviceAdvanceInfoMobileView"

    property var route
    readonly property ServiceDetailCubit holder: route ? route.holder : null
    readonly property bool creating: route ? !ServiceViews.hasService(route.argument) : true
    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MyAppBar {
            Layout.fillWidth: true
            title: root.route ? ServiceViews.serviceName(root.route.argument) : ""
            Text {
                objectName: "serviceStaffAction"
                readonly property bool enabledNow: root.holder !== null && root.holder.canSaveStaff
                width: 80
                height: 44
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: root.creating ? "Create" : "Save"
                color: enabledNow ? Theme.accentStrong : Theme.textMuted
                font: AppTextStyles.poppinsW600(16)
                Accessible.name: text
                TapHandler {
                    enabled: parent.enabledNow
                    onTapped: root.holder.save(root.route.name, 2, root.holder.uploadAvatarNotifier.firstPhoto)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: FormWidth.of(root.width - 32)
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 16
            Text {
                objectName: "unselectAllStaff"
                text: "Unselect all"
                font.underline: true
                color: Theme.textSecondary
                TapHandler { margin: 10; onTapped: root.holder.onChangeAllServiceState(false) }
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "selectAllStaff"
                text: "Select all"
                font.underline: true
                color: Theme.textSecondary
                TapHandler { margin: 10; onTapped: root.holder.onChangeAllServiceState(true) }
            }
        }

        AppLoading {
            Layout.alignment: Qt.AlignHCenter
            visible: root.holder !== null && !root.holder.staffLoaded
            width: 30; height: 30
        }

        ListView {
            Layout.fillWidth: true
            Layout.maximumWidth: FormWidth.of(root.width - 32) + 32
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: true
            clip: true
            model: root.holder ? root.holder.staffRows : []
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "staffRow" + index
                width: ListView.view.width
                height: 60
                Row {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    AppAvatar { size: 40; avatar: modelData.avatar }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.parent.width - 130
                        elide: Text.ElideRight
                        text: modelData.name
                        textFormat: Text.PlainText
                        font: AppTextStyles.poppinsW500(16)
                    }
                }
                SelectWidget {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    value: modelData.isProvide
                    enabled: false
                }
                TapHandler { onTapped: root.holder.onChangeServiceState(!modelData.isProvide, modelData.id) }
            }
        }
    }
}
