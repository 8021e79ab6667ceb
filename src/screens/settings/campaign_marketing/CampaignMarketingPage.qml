import QtQuick
import Plumeo

// The page of "/campaignMarketing": the shop's campaigns with a search, leading to the
// campaign editor.
Rectangle {
    id: page
    objectName: "campaignMarketingPage"
    color: Theme.surface

    property var route
    readonly property CampaignListCubit cubit: route ? route.holder : null

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Marketing Campaign"
        bottomLine: true

        Item {
            objectName: "campaignAdd"
            width: 48
            height: 56
            Accessible.name: "Add campaign"
            Accessible.role: Accessible.Button
            AppImage {
                anchors.centerIn: parent
                asset: "assets/icons/ic_add.svg"
                imageWidth: 24
                imageHeight: 24
            }
            MouseArea {
                anchors.fill: parent
                onClicked: MyApp.navigator.pushNamed("/campaignMarketingInfo")
            }
        }
    }

    AppSearchTextField {
        id: searchField
        objectName: "campaignSearch"
        anchors.top: bar.bottom
        anchors.topMargin: 16
        // On a tablet the search and the list keep to the forms' centred column.
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width - 32)
        height: 44
        hintText: "Search campaigns"
        border: ({ radius: 8, width: 0, color: "transparent" })
        onSearch: (text) => { if (page.cubit) page.cubit.search(text) }
    }

    Item {
        id: body
        anchors.top: searchField.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: searchField.width
        anchors.bottom: parent.bottom

        AppLoadingDot {
            anchors.centerIn: parent
            visible: page.cubit !== null && page.cubit.isLoading
        }

        Text {
            objectName: "campaignEmpty"
            anchors.centerIn: parent
            visible: page.cubit !== null && !page.cubit.isLoading && page.cubit.rows.length === 0
            text: "There have no campaign"
            font: AppTextStyles.poppinsW400(14)
            color: Theme.textSecondary
        }

        ListView {
            id: list
            objectName: "campaignList"
            anchors.fill: parent
            clip: true
            spacing: 20
            visible: page.cubit !== null && !page.cubit.isLoading && page.cubit.rows.length > 0
            model: page.cubit ? page.cubit.rows : []
            onDragEnded: if (page.cubit) page.cubit.pulled(-contentY)
            onAtYEndChanged: if (atYEnd && page.cubit) page.cubit.loadMore()

            delegate: CampaignRow {
                width: ListView.view.width
                row: modelData
            }

            footer: AppLoadMoreDelegate {
                width: list.width
                status: page.cubit && page.cubit.isFinished ? "noMore" : "loading"
            }
        }
    }
}
