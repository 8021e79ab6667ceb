import QtQuick
import Plumeo

// The customer's past bookings as a timeline, page by page; an entry opens its detail
// over the list.
Rectangle {
    id: root
    objectName: "historyAppointmentScreen"
    color: Theme.surface

    property var route
    property HistoryAppointmentController screen: route ? route.holder : null

    DialogBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: "History"
        request: QtObject {
            function close() { root.screen.closeSheet() }
        }
    }

    AppLoading {
        objectName: "historyLoading"
        anchors.centerIn: parent
        visible: root.screen !== null && root.screen.loading
    }

    Text {
        objectName: "historyEmpty"
        anchors.centerIn: parent
        visible: root.screen !== null && !root.screen.loading && root.screen.isEmpty
        text: "No data available"
        font: AppTextStyles.poppinsW400(15)
        color: Theme.textMuted
    }

    ListView {
        id: list
        objectName: "historyList"
        anchors.top: bar.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: root.screen !== null && !root.screen.loading && !root.screen.isEmpty
        clip: true
        model: root.screen ? root.screen.entries : null
        onContentYChanged: if (root.screen && visible)
            root.screen.onScrolled(contentY - originY, Math.max(0, contentHeight - height))
        delegate: Item {
            id: entry
            required property var lines
            required property int index
            objectName: "historyEntry" + index
            width: list.width
            height: lineColumn.implicitHeight
            Column {
                id: lineColumn
                width: parent.width
                Repeater {
                    model: entry.lines
                    HistoryAppointmentItem {
                        required property var modelData
                        width: lineColumn.width
                        line: modelData
                    }
                }
            }
            Accessible.role: Accessible.Button
            Accessible.name: "Open appointment"
            MouseArea { anchors.fill: parent; onClicked: root.screen.openEntry(entry.index) }
        }
        footer: Item {
            width: list.width
            height: root.screen && root.screen.loadingMore ? 48 : 0
            AppLoading {
                objectName: "historyMoreSpinner"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                visible: parent.height > 0
            }
        }
    }

    Loader {
        id: historyDetail
        objectName: "historyDetail"
        anchors.fill: parent
        // The page has its route before it completes: pages start their holder then.
        function follow() {
            source = ""
            if (root.screen && root.screen.detail)
                setSource(root.screen.detail.pageUrl, { route: root.screen.detail })
        }
        Component.onCompleted: follow()
        Connections {
            target: root.screen
            function onDetailChanged() { historyDetail.follow() }
        }
    }
}
