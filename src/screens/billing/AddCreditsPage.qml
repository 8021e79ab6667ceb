import QtQuick
import QtQuick.Layouts
import Plumeo

// "Add credits": a package, the auto-recharge switch, the card and the summary.
Rectangle {
    id: root
    objectName: "addCreditsPage"
    property var route
    readonly property PaymentMethodCubit cubit: route ? route.holder : null
    readonly property CreditPackagesModel packages: CreditPackagesModel {}
    // Read once from the holder as it is when the page opens.
    property int selected: 0
    property bool autoRecharge: false
    Component.onCompleted: if (cubit) { selected = cubit.preselectedPackage; autoRecharge = cubit.autoRecharge }

    color: Theme.fillLight
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MyAppBar { Layout.fillWidth: true; title: "Add credits" }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: body.implicitHeight + 32
            clip: true
            ColumnLayout {
                id: body
                x: (flick.width - width) / 2
                y: 16
                width: FormWidth.of(flick.width - 32)
                spacing: 16
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: packageColumn.implicitHeight + 32
                    radius: 10
                    Column {
                        id: packageColumn
                        x: 16; y: 16
                        width: parent.width - 32
                        spacing: 12
                        Text { text: "Text Message credit"; font: AppTextStyles.poppinsW600(16) }
                        Rectangle { width: parent.width; height: 1; color: Theme.divider }
                        Text { text: "Select amount"; font: AppTextStyles.poppinsW400(14) }
                        AppDropdownButton {
                            objectName: "packageDropdown"
                            width: parent.width
                            height: 44
                            items: root.packages.labels
                            selectedValue: root.packages.labels[root.selected]
                            onChanged: item => root.selected = root.packages.labels.indexOf(item)
                        }
                        Row {
                            spacing: 10
                            AppSwitchButton {
                                objectName: "autoRechargeSwitch"
                                value: root.autoRecharge
                                onChanged: v => root.autoRecharge = v
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Auto-recharge when credit goes below 10."
                                font: AppTextStyles.poppinsW400(13)
                            }
                        }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: info.implicitHeight + 32
                    radius: 10
                    PaymentMethodInfo {
                        id: info
                        x: 16; y: 16
                        width: parent.width - 32
                        cubit: root.cubit
                        preview: true
                        payAction: function () { root.cubit.pay(root.selected, root.autoRecharge) }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: summary.implicitHeight + 32
                    radius: 10
                    Column {
                        id: summary
                        x: 16; y: 16
                        width: parent.width - 32
                        spacing: 10
                        Text { text: "Summary"; font: AppTextStyles.poppinsW600(16) }
                        Rectangle { width: parent.width; height: 1; color: Theme.divider }
                        Item {
                            width: parent.width; height: 24
                            Text { text: root.packages.creditsText(root.selected); font: AppTextStyles.poppinsW400(14) }
                            Text { anchors.right: parent.right; text: root.packages.priceText(root.selected); font: AppTextStyles.poppinsW400(14) }
                        }
                        Item {
                            width: parent.width; height: 24
                            Text { text: "Total"; font: AppTextStyles.poppinsW600(15) }
                            Text { objectName: "summaryTotal"; anchors.right: parent.right; text: root.packages.priceText(root.selected); font: AppTextStyles.poppinsW600(15) }
                        }
                    }
                }
            }
        }
    }
}
