import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The shop's loyalty rules: points earned per dollar by payment method, and the reward
// that a number of points buys.
Rectangle {
    id: page
    objectName: "PointsAndRewardPage"

    property var route
    readonly property PointAndRewardCubit cubit: route ? route.holder : null
    readonly property bool loading: cubit ? cubit.state.isLoading : false
    readonly property bool canSave: cubit ? cubit.state.canSave : false

    color: Theme.fillLight

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Points & Reward"
        bottomLine: true

        Item {
            objectName: "pointsAndRewardSave"
            width: saveLabel.implicitWidth + 32
            height: 56
            Accessible.role: Accessible.Button
            Accessible.name: "Save"
            Text {
                id: saveLabel
                anchors.centerIn: parent
                text: "Save"
                font: AppTextStyles.poppinsW600(16)
                color: page.canSave ? Theme.accentStrong : Theme.textDisabled
            }
            TapHandler {
                enabled: page.canSave
                onTapped: page.cubit.save()
            }
        }
    }

    AppLoadingDot {
        objectName: "pointsAndRewardLoading"
        anchors.centerIn: parent
        visible: page.loading
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !page.loading
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: Math.min(scroller.width - 32, 600)
            x: (scroller.width - width) / 2
            y: 16
            spacing: 16

            Text {
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Each time a customer checks out, they earn points based on their payment method"
                font: AppTextStyles.poppinsW400(14)
                color: Theme.textMuted
            }

            Rectangle {
                width: column.width
                height: convertPoints.height + 32
                radius: 12
                color: Theme.surface
                Column {
                    id: convertPoints
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    Text {
                        text: "Convert Points"
                        font: AppTextStyles.poppinsW600(16)
                    }
                    Repeater {
                        model: [
                            { name: "cash", label: "Paid $1 Cash" },
                            { name: "card", label: "Paid $1 Card" }
                        ]
                        delegate: Column {
                            required property var modelData
                            required property int index
                            width: convertPoints.width
                            spacing: 12
                            Rectangle {
                                visible: index > 0
                                width: parent.width
                                height: 1
                                color: Theme.fill
                            }
                            Row {
                                spacing: 12
                                Text {
                                    width: Math.max(90, convertPoints.width - 120 - 24 - 24)
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: 12
                                    text: modelData.label
                                    font: AppTextStyles.poppinsW500(14)
                                    elide: Text.ElideRight
                                }
                                AppImage {
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: 10
                                    asset: "assets/icons/ic_arrows_left_right.svg"
                                    imageWidth: 24
                                    imageHeight: 24
                                }
                                PointField {
                                    objectName: modelData.name === "cash" ? "cashRatioField"
                                                                          : "cardRatioField"
                                    controller: page.cubit ? (modelData.name === "cash"
                                                              ? page.cubit.cashRatio
                                                              : page.cubit.cardRatio) : null
                                    onEdited: page.cubit.onChangeListener()
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                width: column.width
                height: convertRewards.height + 32
                radius: 12
                color: Theme.surface
                Column {
                    id: convertRewards
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    Text {
                        text: "Convert Rewards"
                        font: AppTextStyles.poppinsW600(16)
                    }
                    Row {
                        spacing: 12
                        PointField {
                            objectName: "rewardPointsField"
                            width: (convertRewards.width - 48) / 2
                            controller: page.cubit ? page.cubit.rewardPoints : null
                            onEdited: page.cubit.onChangeListener()
                        }
                        AppImage {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 10
                            asset: "assets/icons/ic_arrows_left_right.svg"
                            imageWidth: 24
                            imageHeight: 24
                        }
                        PointField {
                            objectName: "rewardAmountField"
                            width: (convertRewards.width - 48) / 2
                            label: "Amount ($)"
                            hintText: "$0"
                            dollars: true
                            controller: page.cubit ? page.cubit.rewardAmount : null
                            onEdited: (text) => page.cubit.onAmountEdited(text)
                        }
                    }
                }
            }
        }
    }
}
