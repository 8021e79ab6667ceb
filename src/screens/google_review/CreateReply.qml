import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The page of "/createAReview": the selected review and the reply field.
Rectangle {
    id: page
    objectName: "createReply"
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
    readonly property var review: cubit ? cubit.parent : ({})

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { page.forceActiveFocus(); mouse.accepted = false }
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Edit reply"
        bottomLine: true
    }

    Flickable {
        id: flick
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: (flick.width - width) / 2
            y: 16
            width: FormWidth.of(flick.width - 32)
            spacing: 12

            Row {
                spacing: 10
                AppInternetImage { width: 40; height: 40; radius: 20; url: page.review.photo || ""; errorView: noPicture }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.review.name || ""
                    textFormat: Text.PlainText
                    font: AppTextStyles.poppinsW500(14)
                }
            }
            Row {
                spacing: 8
                RatingStars { value: page.review.stars || 0; starSize: 16 }
                Text {
                    text: page.review.time || ""
                    font: AppTextStyles.poppinsW400(12)
                    color: Theme.textSubtle
                }
            }
            AppReadMoreText {
                width: parent.width
                text: page.review.text || ""
                trimLength: 240
            }
            Row {
                width: parent.width
                spacing: 10
                AppInternetImage { width: 40; height: 40; radius: 20; errorView: noPicture }
                // The label sits in a gap of the outline, so it names the field with or
                // without a reply in it.
                Item {
                    width: parent.width - 50
                    height: replyField.height + replyLabel.height / 2
                    TextArea {
                        id: replyField
                        objectName: "replyField"
                        y: replyLabel.height / 2
                        width: parent.width
                        height: Math.min(Math.max(implicitHeight, 80), 400)
                        topPadding: 14
                        wrapMode: TextEdit.Wrap
                        font: AppTextStyles.poppinsW400(14)
                        text: page.review.reply || ""
                        background: Rectangle { radius: 8; border.color: Theme.outline; border.width: 1 }
                        Accessible.name: replyLabel.text
                    }
                    Rectangle {
                        x: 8
                        width: replyLabel.implicitWidth + 8
                        height: replyLabel.height
                        color: page.color
                        Text {
                            id: replyLabel
                            objectName: "replyLabel"
                            x: 4
                            text: "Replying publicly"
                            font: AppTextStyles.poppinsW400(12)
                            color: replyField.activeFocus ? Theme.accentStrong : Theme.textMuted
                        }
                    }
                }
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: "This customer will be notified about your reply, and it will be publicly visible on your Business Profile"
                font: AppTextStyles.poppinsW400(12)
                color: Theme.textMuted
            }
            Item {
                width: parent.width
                height: 44
                AppButton {
                    objectName: "replySubmit"
                    anchors.right: parent.right
                    width: 110
                    height: 44
                    radius: 22
                    centered: true
                    text: "Reply"
                    onTapped: page.cubit.submit(replyField.text)
                    Accessible.name: "Reply"
                }
            }
        }
    }
}
