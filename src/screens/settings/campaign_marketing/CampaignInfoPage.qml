import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The page of "/campaignMarketingInfo": the campaign's name, content and audience.
Rectangle {
    id: page
    objectName: "campaignInfoPage"
    color: Theme.fieldFill

    property var route
    readonly property CampaignInfoCubit cubit: route ? route.holder : null

    ActiveButtonListener { id: saveState }

    Connections {
        target: page.cubit
        function onScrollTo(top) {
            scroll.to = top ? 0 : Math.max(0, flick.contentHeight - flick.height)
            scroll.restart()
        }
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Details"
        bottomLine: true

        Item {
            objectName: "campaignSaveNext"
            width: nextLabel.implicitWidth + 32
            height: 56
            Accessible.name: "Save & Next"
            Accessible.role: Accessible.Button
            Text {
                id: nextLabel
                objectName: "campaignSaveNextLabel"
                anchors.centerIn: parent
                text: "Save & Next"
                font: AppTextStyles.poppinsW500(16)
                color: saveState.active ? Theme.accentStrong : Theme.textMuted
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (page.cubit) page.cubit.next()
            }
        }
    }

    Flickable {
        id: flick
        objectName: "campaignInfoScroll"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: 1000
        clip: true

        NumberAnimation {
            id: scroll
            target: flick
            property: "contentY"
            duration: 100
            easing.type: Easing.InOutBounce
        }

        Column {
            x: (flick.width - width) / 2
            width: FormWidth.of(flick.width - 32) + 32
            height: 1000
            padding: 16
            spacing: 16

            Rectangle {
                width: parent.width - 32
                height: infoBox.implicitHeight + 32
                radius: 8
                color: Theme.surface

                Column {
                    id: infoBox
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 8

                    Text { text: "Campaign Name"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
                    AppFormField {
                        objectName: "campaignNameField"
                        width: parent.width
                        maximumLines: 1
                        hintText: "Enter a campaign name"
                        fillColor: Theme.fieldFill
                        enabledBorder: ({ radius: 8, width: 0, color: "transparent" })
                        onEdited: (text) => page.cubit.nameEdited(text)
                    }
                    Item { width: 1; height: 4 }
                    Text { text: "Content"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
                    AppFormField {
                        objectName: "campaignContentField"
                        width: parent.width
                        maximumLines: 4
                        hintText: "We're offering you 10% off all services at.."
                        fillColor: Theme.fieldFill
                        enabledBorder: ({ radius: 8, width: 0, color: "transparent" })
                        onEdited: (text) => page.cubit.contentEdited(text)
                    }
                }
            }

            Rectangle {
                width: parent.width - 32
                height: audience.implicitHeight + 32
                radius: 8
                color: Theme.surface

                Column {
                    id: audience
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 4

                    Text { text: "Send campaign to:"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
                    CampaignOption {
                        objectName: "campaignAllCustomers"
                        width: parent.width
                        title: "All customers"
                        subtitle: "Send campaign to all customer list"
                        selected: page.cubit !== null && !page.cubit.filtersChosen
                        onChosen: page.cubit.chooseType(0)
                    }
                    CampaignOption {
                        objectName: "campaignCustomFilters"
                        width: parent.width
                        title: "Custom filters"
                        subtitle: "Send to all customer that match specific filter"
                        selected: page.cubit !== null && page.cubit.filtersChosen
                        onChosen: page.cubit.chooseType(1)
                    }
                    Text {
                        visible: page.cubit !== null && page.cubit.filtersChosen
                        topPadding: 8
                        text: "Filters:"
                        font: AppTextStyles.poppinsW500(14)
                        color: Theme.textHeading
                    }
                    FilterWidget {
                        width: parent.width
                        visible: page.cubit !== null && page.cubit.filtersChosen
                        cubit: page.cubit ? page.cubit.filter : null
                    }
                }
            }
        }
    }
}
