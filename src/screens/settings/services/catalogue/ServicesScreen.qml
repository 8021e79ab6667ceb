import QtQuick
import QtQuick.Layouts
import Plumeo

// The tablet catalogue: the list on the left, the selected category's or service's form
// (or a new one) on the right.
Rectangle {
    id: root
    objectName: "servicesScreen"

    property var route
    readonly property SettingServiceCubit cubit: route ? route.holder : null
    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MyAppBar { Layout.fillWidth: true; title: "Services"; bottomLine: true }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            SideBar {
                id: sideBar
                Layout.preferredWidth: 250
                Layout.fillHeight: true
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 12
                    AppButton {
                        objectName: "addCategoryButton"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        radius: 22
                        centered: true
                        text: "Add Category"
                        onTapped: root.cubit.addCategory()
                    }
                    AppLoadingDot {
                        Layout.alignment: Qt.AlignHCenter
                        visible: root.cubit !== null && root.cubit.isLoading
                    }
                    Text {
                        visible: root.cubit !== null && !root.cubit.isLoading && root.cubit.isEmpty
                        text: "Have no services"
                        color: Theme.textSecondary
                        font: AppTextStyles.poppinsW400(14)
                    }
                    CatalogueList {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.cubit !== null && !root.cubit.isLoading
                        cubit: root.cubit
                        onCategoryTapped: (group) => root.cubit.selectCategoryAt(group)
                        onServiceTapped: (group, service) => root.cubit.selectServiceAt(group, service)
                        onAddServiceTapped: root.cubit.addService()
                    }
                }
            }

            Item {
                id: pane
                objectName: "catalogueDetailPane"
                Layout.fillWidth: true
                Layout.fillHeight: true
                readonly property string mode: root.cubit ? root.cubit.paneMode : ""

                Column {
                    anchors.centerIn: parent
                    visible: pane.mode === ""
                    spacing: 8
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "Manage your services"; font: AppTextStyles.poppinsW600(22) }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "You can create new service categories and services or change"; color: Theme.textSecondary; font: AppTextStyles.poppinsW400(14) }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "the details (e.g. price & duration) of existing services."; color: Theme.textSecondary; font: AppTextStyles.poppinsW400(14) }
                }
                // A fresh form for each holder the catalogue hands over.
                Loader {
                    id: serviceForm
                    anchors.fill: parent
                    property ServiceDetailCubit holderRef: root.cubit ? root.cubit.paneService : null
                    onHolderRefChanged: { active = false; active = holderRef !== null }
                    active: false
                    sourceComponent: EnterServiceInformation {
                        cubit: serviceForm.holderRef
                        routeName: "/serviceScreen"
                    }
                }
                Loader {
                    id: categoryForm
                    anchors.fill: parent
                    property CategoryDetailCubit holderRef: root.cubit ? root.cubit.paneCategory : null
                    onHolderRefChanged: { active = false; active = holderRef !== null }
                    active: false
                    sourceComponent: EnterCategoryInformation { cubit: categoryForm.holderRef }
                }
            }
        }
    }
}
