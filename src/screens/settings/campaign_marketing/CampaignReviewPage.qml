import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The page of "/campaignMarketingReview": when to send the campaign and its message.
Rectangle {
    id: page
    objectName: "campaignReviewPage"
    color: Theme.fieldFill

    property var route
    readonly property CampaignReviewCubit cubit: route ? route.holder : null

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Review"
        bottomLine: true

        Item {
            objectName: "campaignCreate"
            width: createLabel.implicitWidth + 32
            height: 56
            Accessible.name: "Create"
            Accessible.role: Accessible.Button
            Text {
                id: createLabel
                anchors.centerIn: parent
                text: "Create"
                font: AppTextStyles.poppinsW500(16)
                color: Theme.accentStrong
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (page.cubit) page.cubit.create()
            }
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32
        clip: true

        Column {
            id: content
            x: (parent.width - width) / 2
            width: FormWidth.of(parent.width - 32) + 32
            padding: 16
            spacing: 16

            Rectangle {
                width: parent.width - 32
                height: whenBox.implicitHeight + 32
                radius: 8
                color: Theme.surface

                Column {
                    id: whenBox
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 4

                    Text {
                        width: parent.width
                        text: "When do you want to send this campaign?"
                        font: AppTextStyles.poppinsW500(14)
                        color: Theme.textHeading
                        wrapMode: Text.WordWrap
                    }
                    CampaignOption {
                        objectName: "campaignImmediately"
                        width: parent.width
                        title: "Immediately"
                        subtitle: "The campaign will be sent immediately"
                        selected: page.cubit !== null && !page.cubit.later
                        onChosen: page.cubit.chooseType(0)
                    }
                    CampaignOption {
                        objectName: "campaignLater"
                        width: parent.width
                        title: "Later"
                        subtitle: "Schedule the campaign to send at a later date and time"
                        selected: page.cubit !== null && page.cubit.later
                        onChosen: page.cubit.chooseType(1)
                    }
                    Row {
                        objectName: "campaignSendLaterRow"
                        visible: page.cubit !== null && page.cubit.later
                        width: parent.width
                        spacing: 16
                        topPadding: 8

                        Column {
                            width: (parent.width - 16) / 2
                            spacing: 6
                            Text { text: "Date"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
                            DateButton {
                                id: dateButton
                                objectName: "campaignDate"
                                width: parent.width
                                date: page.cubit && page.cubit.hasDate ? page.cubit.date : undefined
                                onChanged: (picked) => page.cubit.pickDate(picked)
                            }
                        }
                        Column {
                            width: (parent.width - 16) / 2
                            spacing: 6
                            Text { text: "Time"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
                            TimeButton {
                                objectName: "campaignTime"
                                width: parent.width
                                // As tall as the date beside it, with its smaller text.
                                height: dateButton.height
                                alignment: Text.AlignLeft
                                fontSize: 14
                                disable: page.cubit === null || !page.cubit.hasDate
                                date: page.cubit && page.cubit.hasDate ? page.cubit.date : undefined
                                text: page.cubit ? page.cubit.timeText : ""
                                onChanged: (hour, minute) => page.cubit.pickTime(hour, minute)
                            }
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width - 32
                height: previewBox.implicitHeight + 32
                radius: 8
                color: Theme.surface

                Column {
                    id: previewBox
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 8

                    MessagePaintWidget {
                        width: 180
                        height: 210
                        AppFormField {
                            objectName: "campaignPreview"
                            anchors.fill: parent
                            maximumLines: 6
                            horizontalPadding: 12
                            hintText: "[content campaign]"
                            hintColor: Theme.hint
                            fillColor: "transparent"
                            textStyle: AppTextStyles.poppinsW400(13)
                            enabledBorder: ({ radius: 0, width: 0, color: "transparent" })
                        }
                    }
                    Text {
                        width: parent.width
                        text: "This campaign requires [Number SMS Sent]."
                        font: AppTextStyles.poppinsW400(13)
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }
}
