import QtQuick
import Plumeo

// The page of "/googleReview": the shop's rating and reviews with the owner's replies,
// paged as the list nears its end.
Rectangle {
    id: page
    objectName: "googleReviewScreen"
    color: Theme.surface

    property var route
    readonly property GoogleReviewCubit cubit: route ? route.holder : null

    // A reviewer or the shop without a picture: the person picture on a grey disc, as the
    // default picture is drawn white.
    Component {
        id: noPicture
        Rectangle {
            radius: width / 2
            color: Theme.fillMuted
            AvatarDefault {
                anchors.centerIn: parent
                imageWidth: parent.width * 0.6
                imageHeight: imageWidth
                sourceSize.width: imageWidth * Screen.devicePixelRatio
            }
        }
    }

    Component.onCompleted: if (cubit) cubit.loadFirst()

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { page.forceActiveFocus(); mouse.accepted = false }
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Google Reviews"
        bottomLine: true
    }

    Text {
        objectName: "googleNotIntegrated"
        anchors.centerIn: parent
        visible: page.cubit !== null && !page.cubit.integrated
        text: "Shop hasn't integrated Google"
        font: AppTextStyles.poppinsW400(14)
    }

    ListView {
        id: list
        objectName: "googleReviewList"
        anchors.top: bar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width)
        anchors.bottom: parent.bottom
        visible: page.cubit !== null && page.cubit.integrated
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.cubit ? page.cubit.rows : []
        onContentYChanged: if (page.cubit) page.cubit.onScrolled(contentY - originY, height, contentHeight)

        header: Column {
            width: list.width
            Item { width: 1; height: 16 }
            ShopRatingSummary {
                anchors.horizontalCenter: parent.horizontalCenter
                average: page.cubit ? page.cubit.average : 0
                averageText: page.cubit ? page.cubit.averageText : "0.0"
                countText: "(" + (page.cubit ? page.cubit.count : 0) + " reviews)"
            }
            Item { width: 1; height: 16 }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
        }

        delegate: Item {
            id: review
            required property var modelData
            required property int index
            objectName: "reviewItem" + index
            width: ListView.view.width
            height: reviewColumn.implicitHeight + 24

            Column {
                id: reviewColumn
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 8

                Row {
                    spacing: 10
                    AppInternetImage {
                        width: 40
                        height: 40
                        radius: 20
                        url: review.modelData.photo
                        errorView: noPicture
                    }
                    Column {
                        spacing: 2
                        Text {
                            objectName: "reviewAuthor"
                            text: review.modelData.name
                            textFormat: Text.PlainText
                            font: AppTextStyles.poppinsW500(14)
                        }
                        Row {
                            spacing: 8
                            RatingStars { value: review.modelData.stars; starSize: 16 }
                            Rectangle {
                                visible: review.modelData.time.length > 0
                                radius: 4
                                color: Theme.successTint
                                width: timeText.implicitWidth + 10
                                height: timeText.implicitHeight + 4
                                Text {
                                    id: timeText
                                    anchors.centerIn: parent
                                    text: review.modelData.time
                                    font: AppTextStyles.poppinsW400(11)
                                    color: Theme.successText
                                }
                            }
                        }
                    }
                }

                AppReadMoreText {
                    width: parent.width
                    visible: review.modelData.hasText
                    text: review.modelData.text
                    trimLength: 150
                }

                Item {
                    width: parent.width
                    height: 40
                    visible: !review.modelData.hasReply
                    AppButton {
                        objectName: "reviewReplyButton" + review.index
                        anchors.right: parent.right
                        width: 110
                        height: 40
                        radius: 20
                        centered: true
                        icon: Component {
                            AppImage { asset: "assets/icons/ic_reply.svg"; imageWidth: 18; imageHeight: 18; tint: Theme.onAccent }
                        }
                        text: "Reply"
                        textStyle: AppTextStyles.poppinsW500(14)
                        onTapped: page.cubit.openReply(review.index)
                        Accessible.name: "Reply"
                    }
                }

                Row {
                    visible: review.modelData.hasReply
                    width: parent.width
                    spacing: 10
                    Rectangle { width: 2; height: replyBlock.implicitHeight; color: Theme.border }
                    Column {
                        id: replyBlock
                        width: parent.width - 12
                        spacing: 4
                        Item {
                            width: parent.width
                            height: 40
                            AppInternetImage {
                                id: shopPicture
                                anchors.verticalCenter: parent.verticalCenter
                                width: 30
                                height: 30
                                radius: 15
                                errorView: noPicture
                            }
                            Column {
                                anchors.left: shopPicture.right
                                anchors.leftMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    text: (page.cubit ? page.cubit.shopName : "") + " (Owner)"
                                    textFormat: Text.PlainText
                                    font: AppTextStyles.poppinsW500(13)
                                }
                                Text {
                                    text: review.modelData.replyTime
                                    font: AppTextStyles.poppinsW400(11)
                                    color: Theme.textSubtle
                                }
                            }
                            Item {
                                objectName: "reviewReplyMore" + review.index
                                anchors.right: parent.right
                                width: 48
                                height: 48
                                anchors.verticalCenter: parent.verticalCenter
                                Accessible.name: "More"
                                Accessible.role: Accessible.Button
                                AppImage {
                                    anchors.centerIn: parent
                                    asset: "assets/icons/ic_dots.svg"
                                    imageWidth: 20
                                    imageHeight: 20
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: page.cubit.showReplyMenu(review.index)
                                }
                            }
                        }
                        Text {
                            objectName: "reviewReplyText"
                            width: parent.width
                            text: review.modelData.reply
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: AppTextStyles.poppinsW400(13)
                        }
                    }
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.fill
            }
        }
    }
}
