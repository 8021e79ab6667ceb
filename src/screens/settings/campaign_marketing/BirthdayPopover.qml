import QtQuick
import Plumeo

// The birthday filter: the twelve months; a tap adds or removes one at once.
Rectangle {
    id: root
    objectName: "birthdayPopover"

    property var request: null
    property FilterCampaignCubit cubit: null

    color: Theme.surface
    radius: 10
    clip: true

    ListView {
        anchors.fill: parent
        anchors.margins: 8
        model: root.cubit ? root.cubit.monthRows : []
        delegate: Item {
            objectName: "birthdayMonth" + modelData.month
            width: ListView.view.width
            height: 38
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                SelectWidget {
                    anchors.verticalCenter: parent.verticalCenter
                    value: modelData.selected
                    enabled: false
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    font: AppTextStyles.poppinsW400(14)
                    color: Theme.textHeading
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.cubit.toggleMonth(modelData.month)
            }
        }
    }
}
