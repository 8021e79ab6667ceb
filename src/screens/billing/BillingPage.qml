import QtQuick
import QtQuick.Layouts
import Plumeo

// "SMS Credit": the shop's text-message credit balance; pulled down, it is read again.
Rectangle {
    id: root
    objectName: "billingPage"
    property var route
    readonly property PaymentMethodCubit cubit: route ? route.holder : null
    color: Theme.fillLight

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MyAppBar { Layout.fillWidth: true; title: "SMS Credit" }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            AppLoadingDot { anchors.centerIn: parent; visible: root.cubit && root.cubit.isLoading }
            Flickable {
                id: list
                objectName: "billingList"
                anchors.fill: parent
                visible: root.cubit && !root.cubit.isLoading
                contentHeight: card.height + 32
                boundsBehavior: Flickable.DragOverBounds
                onDragEnded: if (contentY < -60) root.cubit.pullToRefresh()
                Rectangle {
                    id: card
                    x: 16
                    y: 16
                    width: list.width - 32
                    height: cardColumn.implicitHeight + 32
                    radius: 10
                    color: Theme.surface
                    Column {
                        id: cardColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12
                        Text { text: "Text message credit"; font: AppTextStyles.poppinsW600(16) }
                        Rectangle { width: parent.width; height: 1; color: Theme.divider }
                        Text {
                            width: parent.width
                            text: "Credits are used when send out: Notification, Marketing, Two-Way Texting.."
                            wrapMode: Text.WordWrap
                            font: AppTextStyles.poppinsW400(13)
                            color: Theme.textMuted
                        }
                        Row {
                            spacing: 8
                            Text { text: "Current balance:"; font: AppTextStyles.poppinsW500(15) }
                            Text {
                                objectName: "creditsText"
                                text: root.cubit ? root.cubit.creditsText : ""
                                font: AppTextStyles.poppinsW600(15)
                                color: Theme.accentStrong
                            }
                        }
                    }
                }
            }
        }
    }
}
