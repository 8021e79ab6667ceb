import QtQuick
import QtQuick.Layouts
import Plumeo

// "SMS Credit": the shop's text-message credit balance; pulled down, it is read again.
Rectangle {
    id: root
    objectName: "billingPage"
    property var route
    readonly property PaymentMethodCubit cubit: route ? route.holder : null
    color: "#F7F7F7"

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
                    color: "white"
                    Column {
                        id: cardColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12
                        Text { text: "Text message credit"; font: AppTextStyles.poppinsW600(16) }
                        Rectangle { width: parent.width; height: 1; color: "#EEEEEE" }
                        Text {
                            width: parent.width
                            text: "Credits are used when send out: Notification, Marketing, Two-Way Texting.."
                            wrapMode: Text.WordWrap
                            font: AppTextStyles.poppinsW400(13)
                            color: "#878787"
                        }
                        Row {
                            spacing: 8
                            Text { text: "Current balance:"; font: AppTextStyles.poppinsW500(15) }
                            Text {
                                objectName: "creditsText"
                                text: root.cubit ? root.cubit.creditsText : ""
                                font: AppTextStyles.poppinsW600(15)
                                color: "#1DA1F2"
                            }
                        }
                    }
                }
            }
        }
    }
}
