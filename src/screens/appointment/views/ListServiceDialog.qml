import QtQuick
import Plumeo

// A sample page for choosing a service: six fixed rows, each leading to the customer
// choice.
BaseDialog {
    id: root
    objectName: "listServiceDialog"
    title: "Choose Service"
    hideBack: true

    property var route

    ListView {
        anchors.fill: parent
        clip: true
        model: 6
        delegate: Item {
            id: row
            required property int index
            objectName: "listServiceRow" + index
            width: ListView.view.width
            height: 64
            Accessible.role: Accessible.Button
            Accessible.name: title.text
            Rectangle {
                id: dot
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 18
                color: Theme.cyan
            }
            Column {
                anchors.left: dot.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                Text { id: title; text: "Service " + (row.index + 1); font: AppTextStyles.poppinsW500(15) }
                Text { text: "Service description"; font: AppTextStyles.poppinsW400(13); color: Theme.textMuted }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
            MouseArea {
                anchors.fill: parent
                onClicked: if (MyApp.navigator) MyApp.navigator.pushNamed("/choose_customer")
            }
        }
    }
}
