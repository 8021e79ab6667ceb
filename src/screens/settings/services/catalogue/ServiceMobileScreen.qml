import QtQuick
import QtQuick.Layouts
import Plumeo

// The phone catalogue: the list of groups; categories and services open their pages.
Rectangle {
    id: root
    objectName: "serviceMobileScreen"

    property var route
    readonly property SettingServiceCubit cubit: route ? route.holder : null
    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MyAppBar {
            Layout.fillWidth: true
            title: "Services"
            Item {
                objectName: "addServiceButton"
                width: 44; height: 44
                AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_add.svg"; imageWidth: 24; imageHeight: 24 }
                TapHandler { onTapped: root.cubit.openNewService(true, true) }
            }
        }
        AppLoadingDot {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            visible: root.cubit !== null && root.cubit.isLoading
        }
        Column {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 40
            visible: root.cubit !== null && !root.cubit.isLoading && root.cubit.isEmpty
            spacing: 16
            Text { text: "There are no services available."; font: AppTextStyles.poppinsW400(15) }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140; height: 44; radius: 22; centered: true
                text: "Create"
                onTapped: root.cubit.openNewService(false, false)
            }
        }
        CatalogueList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            visible: root.cubit !== null && !root.cubit.isLoading && !root.cubit.isEmpty
            phone: true
            cubit: root.cubit
            onCategoryTapped: (group) => root.cubit.openCategoryAt(group)
            onServiceTapped: (group, service) => root.cubit.openServiceAt(group, service)
            onAddServiceTapped: root.cubit.openNewService(true, true)
        }
    }
}
