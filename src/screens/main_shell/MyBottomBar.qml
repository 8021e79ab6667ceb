import QtQuick
import QtQuick.Layouts
import Plumeo

// The white tab bar: one equal share of the width per tab, the current one highlighted,
// the activity tab with its unread badge, the settings tab with the shop's avatar.
Rectangle {
    id: bar
    property MainShellModel model
    color: Theme.surface
    implicitHeight: 8 + 40 + 8
    Accessible.role: Accessible.PageTabList
    Accessible.name: "Navigation"

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.border
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 0

        Repeater {
            model: bar.model ? bar.model.barItems : []

            Item {
                id: item
                required property var modelData
                readonly property int tab: modelData.tab
                readonly property bool current: bar.model && bar.model.currentTab === tab
                objectName: "bottomBarItem" + tab
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true

                Rectangle {
                    anchors.fill: parent
                    radius: 24
                    color: item.current ? Theme.accentSelected : "transparent"
                }

                AppImage {
                    id: icon
                    anchors.centerIn: parent
                    imageHeight: 24
                    imageWidth: 24
                    asset: item.modelData.icon
                    tint: item.current ? Theme.accentStrong : Theme.textHeading
                    visible: item.tab !== 4 || avatar.failed || bar.model.shopAvatar.length === 0
                }

                AppInternetImage {
                    id: avatar
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    radius: 12
                    url: item.tab === 4 && bar.model ? bar.model.shopAvatar : ""
                    visible: item.tab === 4 && !failed && url.length > 0
                }

                Rectangle {
                    objectName: "unreadBadge"
                    visible: item.tab === 2 && badgeLabel.text.length > 0
                    x: icon.x + 20
                    y: icon.y + icon.height - 20 - height
                    width: badgeLabel.implicitWidth + 8
                    height: badgeLabel.implicitHeight + 8
                    radius: 25
                    color: Theme.accentStrong

                    Text {
                        id: badgeLabel
                        objectName: "unreadBadgeText"
                        anchors.centerIn: parent
                        text: bar.model ? bar.model.badgeText : ""
                        textFormat: Text.PlainText
                        color: Theme.onAccent
                        // Readable at a glance; smaller digits blur on the bar.
                        font.pixelSize: 10
                        font.weight: Font.Medium
                        Accessible.ignored: true
                    }
                }

                TapTarget {
                    role: Accessible.PageTab
                    name: item.modelData.name
                    description: item.tab === 2 && badgeLabel.text.length > 0
                                 ? badgeLabel.text + " unread" : ""
                    selected: item.current
                    ringRadius: 24
                    onTapped: bar.model.selectTab(item.tab)
                }
            }
        }
    }
}
