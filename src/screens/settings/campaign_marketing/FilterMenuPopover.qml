import QtQuick
import Plumeo

// The add-filter menu: the three filter kinds; a set one is grey and takes no tap.
Rectangle {
    id: root
    objectName: "filterMenuPopover"

    property var request: null
    property FilterCampaignCubit cubit: null
    property Item anchor: null

    function close() {
        const frame = root.parent ? root.parent.parent : null
        const request = root.request ? root.request : (frame ? frame.request : null)
        if (request)
            request.close()
    }

    color: Theme.surface
    radius: 10
    clip: true

    Column {
        anchors.fill: parent
        anchors.margins: 8
        Repeater {
            model: root.cubit ? root.cubit.menuEntries : []
            delegate: Item {
                objectName: "filterMenuEntry" + index
                width: parent.width
                height: 54
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    AppImage {
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "assets/icons/ic_calendar.svg"
                        imageWidth: 20
                        imageHeight: 20
                        opacity: modelData.active ? 1 : 0.4
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.title
                        font: AppTextStyles.poppinsW400(14)
                        color: modelData.active ? Theme.textHeading : Theme.textDisabled
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (!modelData.active)
                            return
                        const cubit = root.cubit
                        const anchor = root.anchor
                        const type = index
                        root.close()
                        cubit.openFilter(type, anchor)
                    }
                }
            }
        }
    }
}
