import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The settings menu: a grid of tiles on a tablet-sized window, a list under the shop
// header on a phone. Each entry hands its type to the model's dispatcher.
Rectangle {
    id: page
    objectName: "SettingPage"

    property var route
    readonly property bool tablet: DeviceClass.isTabletSize(width, height)

    color: Theme.fieldFill

    SettingPageModel {
        id: menu
        objectName: "settingPageModel"
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        showBack: false
        centerTitle: true
        bottomLine: true
        color: page.tablet ? Theme.accentStrong : Theme.surface
        titleComponent: Text {
            objectName: "settingTitle"
            text: "Settings"
            font: AppTextStyles.poppinsW600(16)
            color: page.tablet ? Theme.onAccent : Theme.text
        }
    }

    Loader {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: page.tablet ? grid : list
    }

    Component {
        id: grid
        GridView {
            id: tiles
            objectName: "settingGrid"
            clip: true
            readonly property real gap: 16
            readonly property int columns: Math.max(1, Math.ceil((width - gap) / (220 + gap)))
            leftMargin: gap
            topMargin: gap
            cellWidth: Math.floor((width - gap) / columns)
            cellHeight: cellWidth
            model: menu.gridEntries
            delegate: Item {
                required property var modelData
                width: tiles.cellWidth
                height: tiles.cellHeight
                Rectangle {
                    objectName: "settingTile"
                    anchors.fill: parent
                    anchors.rightMargin: tiles.gap
                    anchors.bottomMargin: tiles.gap
                    radius: 12
                    color: Theme.surface
                    Column {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 10
                        AppImage {
                            asset: modelData.icon
                            imageWidth: 40
                            imageHeight: 40
                            tint: modelData.raster ? "" : Theme.icon
                        }
                        Text {
                            width: parent.width
                            text: modelData.title
                            textFormat: Text.PlainText
                            font: AppTextStyles.poppinsW600(18)
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                        Text {
                            width: parent.width
                            text: modelData.subtitle
                            Accessible.ignored: true
                            textFormat: Text.PlainText
                            font: AppTextStyles.poppinsW400(13)
                            color: Theme.textMuted
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                    }
                    // The card is a button named by its title; its description is read with it.
                    TapTarget {
                        name: modelData.title
                        description: modelData.subtitle
                        ringRadius: 12
                        onTapped: menu.onSettingTap(modelData.type)
                    }
                }
            }
        }
    }

    Component {
        id: list
        Flickable {
            id: scroller
            objectName: "settingList"
            contentHeight: column.height + 32
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            Column {
                id: column
                x: 16
                y: 16
                width: scroller.width - 32
                spacing: 16

                Row {
                    objectName: "settingShopHeader"
                    width: parent.width
                    spacing: 12
                    AppAvatar {
                        size: 70
                        avatar: menu.shopAvatar
                        backgroundColor: Theme.fill
                    }
                    Column {
                        width: parent.width - 82
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Text {
                            objectName: "settingShopName"
                            width: parent.width
                            text: menu.shopName
                            textFormat: Text.PlainText
                            font: AppTextStyles.poppinsW600(22)
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "settingShopPhone"
                            text: menu.shopPhone
                            textFormat: Text.PlainText
                            font: AppTextStyles.poppinsW400(12)
                            color: Theme.textBody
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: entries.height
                    radius: 12
                    color: Theme.surface
                    Column {
                        id: entries
                        width: parent.width
                        Repeater {
                            model: menu.listEntries
                            SettingRow {
                                required property var modelData
                                required property int index
                                width: entries.width
                                divider: index > 0
                                title: modelData.title
                                icon: modelData.icon
                                chevron: true
                                onTapped: menu.onSettingTap(modelData.type)
                            }
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: actions.height
                    radius: 12
                    color: Theme.surface
                    Column {
                        id: actions
                        width: parent.width
                        SettingRow {
                            width: actions.width
                            visible: menu.showSwitchAccount
                            title: "Switch account"
                            icon: "assets/icons/ic_switch_account.svg"
                            onTapped: menu.onSettingTap(13)
                        }
                        SettingRow {
                            width: actions.width
                            divider: menu.showSwitchAccount
                            title: "Contact support"
                            icon: "assets/images/ic_contact_support.png"
                            raster: true
                            onTapped: menu.onStartChat()
                        }
                        SettingRow {
                            width: actions.width
                            divider: true
                            title: "Logout"
                            icon: "assets/icons/ic_logout2.svg"
                            onTapped: menu.onSettingTap(15)
                        }
                    }
                }

                Text {
                    objectName: "settingVersion"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    visible: menu.version.length > 0
                    text: "Version: " + menu.version
                    font: AppTextStyles.poppinsW400(12)
                    color: Theme.textMuted
                }
            }
        }
    }
}
