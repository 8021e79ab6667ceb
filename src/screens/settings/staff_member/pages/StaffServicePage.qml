import QtQuick
import Plumeo

// The Services section of the tablet record: "All services" and the shop's services by
// category, one mark each; every tap is saved at once.
Item {
    id: root
    objectName: "staffServicePage"
    property var staff

    StaffServiceTabModel {
        id: model
        staff: root.staff
    }
    readonly property StaffServiceCubit cubit: model.cubit

    AppLoadingDot {
        anchors.centerIn: parent
        width: 80
        height: 40
        visible: root.cubit !== null && root.cubit.isLoading
    }

    Flickable {
        anchors.fill: parent
        visible: root.cubit !== null && !root.cubit.isLoading
        contentHeight: content.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 8

            Item {
                width: content.width
                height: 40
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Services"
                    font: AppTextStyles.poppinsW600(18)
                    color: Theme.text
                }
                GroupCheckBoxWidget {
                    objectName: "staffServicesAll"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: "All services"
                    value: root.cubit !== null && root.cubit.isAllActive
                    onChanged: (value) => root.cubit.onChangeAllServiceState(value)
                }
            }

            Repeater {
                model: root.cubit ? root.cubit.groups : []
                Column {
                    id: group
                    required property var modelData
                    width: content.width
                    spacing: 8
                    Text {
                        visible: text.length > 0
                        text: group.modelData.catalogName
                        textFormat: Text.PlainText
                        font: AppTextStyles.poppinsW600(15)
                        color: Theme.textHeading
                    }
                    Repeater {
                        model: group.modelData.services
                        GroupCheckBoxWidget {
                            required property var modelData
                            objectName: "staffService_" + modelData.id
                            label: modelData.name
                            value: modelData.isActive
                            onChanged: (value) => root.cubit.onChangeServiceState(value, modelData.id)
                        }
                    }
                }
            }
        }
    }
}
