import QtQuick
import Plumeo

// The footer of paged lists: nothing (height 0) once the list has no more pages, else
// the loading spinner in a 60 high box within a footer 80 high.
Item {
    id: root
    objectName: "appLoadMoreDelegate"

    // "idle", "loading", "fail" or "noMore".
    property string status: "idle"
    readonly property bool noMore: status === "noMore"

    implicitWidth: parent ? parent.width : 0
    implicitHeight: noMore ? 0 : 80
    visible: !noMore

    Item {
        anchors.top: parent.top
        width: parent.width
        height: 60
        visible: !root.noMore
        AppLoading { anchors.centerIn: parent }
    }
}
