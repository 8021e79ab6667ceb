import QtQuick
import Plumeo

// "Choose Shop": the account's shops with a search over name and phone; while a shop is
// being registered, only the loading animation.
Rectangle {
    id: page
    objectName: "listShopScreen"

    property var route
    readonly property ListShopCubit cubit: route ? route.holder : null
    readonly property bool loading: cubit ? cubit.state.isLoading : false
    readonly property bool tablet: DeviceClass.isTabletSize(width, height)
    // Re-read on every state of the holder.
    readonly property var rows: cubit ? (cubit.state, cubit.visibleShops(search.text)) : []

    color: Theme.surface

    Component.onCompleted: if (cubit) cubit.start()

    MyAppBar {
        id: bar
        visible: page.cubit && !page.cubit.isRegistering
        width: parent.width
        height: visible ? 56 : 0
        title: "Choose Shop"
        bottomLine: true
        showBack: page.cubit ? page.cubit.isSetting : false
    }

    AppLoadingDot {
        objectName: "listShopLoading"
        anchors.centerIn: parent
        visible: page.loading
    }

    Column {
        id: body
        visible: !page.loading
        anchors.top: bar.bottom
        anchors.topMargin: 16
        width: page.tablet ? Math.min(page.width - 32, 600) : page.width - 32
        x: (page.width - width) / 2
        height: page.height - bar.height - 16
        spacing: 16

        AppSearchTextField {
            id: search
            objectName: "shopSearchField"
            width: parent.width
            hintText: "Search"
            onSearch: (text) => { if (page.cubit) page.cubit.onSearch(text) }
        }

        Item {
            width: parent.width
            height: body.height - search.height - body.spacing

            Text {
                objectName: "shopListEmpty"
                anchors.centerIn: parent
                visible: page.rows.length === 0
                text: "Have no records"
                font: AppTextStyles.poppinsW400(14)
                color: Theme.textSecondary
                Accessible.name: text
                TapHandler {
                    onTapped: if (page.cubit) page.cubit.registerFromEmpty(search.text)
                }
            }

            ListView {
                id: list
                objectName: "shopList"
                anchors.fill: parent
                clip: true
                spacing: 16
                model: page.rows
                onMovementStarted: page.forceActiveFocus()

                delegate: Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "shopRow" + index
                    width: list.width
                    height: 56
                    radius: 8
                    border.width: 1
                    border.color: Theme.border
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.right: chevron.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        font: AppTextStyles.poppinsW500(15)
                        color: Theme.textHeading
                        elide: Text.ElideRight
                    }
                    AppImage {
                        id: chevron
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "assets/icons/ic_chevron_right.svg"
                        imageHeight: 20
                        imageWidth: 20
                    }
                    TapHandler {
                        onTapped: if (page.cubit) page.cubit.chooseShop(row.modelData.id)
                    }
                }
            }
        }
    }
}
