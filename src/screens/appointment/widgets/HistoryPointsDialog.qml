import QtQuick
import Plumeo

// The points dialog: "Points" (reward or redeem with the keypad) and "History" tabs
// under the current total; closes with the new total after a change.
Rectangle {
    id: root
    objectName: "historyPointsDialog"

    property var request: null
    property string customerId: ""
    property int points: 0
    // 0 points, 1 history.
    property int tab: 0
    property bool historyShown: false
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    width: tablet ? 350 : 275
    height: column.implicitHeight + 24
    radius: 12
    color: Theme.surface

    MouseArea { anchors.fill: parent }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        Row {
            width: parent.width
            Repeater {
                model: ["Points", "History"]
                Item {
                    id: tabItem
                    required property string modelData
                    required property int index
                    objectName: "pointsTab" + index
                    width: column.width / 2
                    height: 36
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData
                    Text {
                        anchors.centerIn: parent
                        text: tabItem.modelData
                        font: AppTextStyles.poppinsW500(15)
                        color: root.tab === tabItem.index ? Theme.accentStrong : Theme.textMuted
                    }
                    Rectangle {
                        visible: root.tab === tabItem.index
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: Theme.accentStrong
                    }
                    TapHandler {
                        onTapped: {
                            root.tab = tabItem.index
                            if (tabItem.index === 1)
                                root.historyShown = true
                        }
                    }
                }
            }
        }

        Text {
            objectName: "pointsTotal"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.points
            font: AppTextStyles.poppinsW700(32)
            color: Theme.accentStrong
        }

        Item {
            width: parent.width
            height: root.tablet ? 435 : 355
            clip: true
            Row {
                x: root.tab === 0 ? 0 : -parent.width
                Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.InQuad } }
                PointsDialog {
                    width: column.width
                    height: root.tablet ? 435 : 355
                    customerId: root.customerId
                    points: root.points
                    request: root.request
                }
                Loader {
                    width: column.width
                    height: root.tablet ? 435 : 355
                    active: root.historyShown
                    sourceComponent: PointsHistoryPage { customerId: root.customerId }
                }
            }
        }
    }

    Rectangle {
        objectName: "pointsClose"
        x: parent.width - width / 2 - 6
        y: -height / 2 + 6
        width: 26
        height: 26
        radius: 13
        color: Theme.textHeading
        Accessible.role: Accessible.Button
        Accessible.name: "Close"
        Text { anchors.centerIn: parent; text: "✕"; color: Theme.onAccent; font: AppTextStyles.poppinsW500(12) }
        TapHandler { margin: 7; onTapped: if (root.request) root.request.close() }
    }
}
