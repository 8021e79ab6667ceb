import QtQuick
import Plumeo

// The shop's social links: a switch and label per network, its address field while on.
Rectangle {
    id: page
    objectName: "SocialMediaScreen"

    property var route
    readonly property SocialMediaCubit cubit: route ? route.holder : null

    color: Theme.fieldFill

    Component.onCompleted: if (cubit) cubit.load()

    TapHandler { onTapped: page.forceActiveFocus() }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Social Media"
        bottomLine: true
        backAction: function() { page.cubit.onBack() }

        SaveAction {
            objectName: "socialMediaSave"
            active: page.cubit ? page.cubit.isCanSave : false
            onTapped: page.cubit.save()
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: card.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Rectangle {
            id: card
            x: (parent.width - width) / 2
            y: 16
            width: FormWidth.of(parent.width - 32)
            height: entries.height + 16
            radius: 12
            color: Theme.surface

            Column {
                id: entries
                x: 16
                y: 8
                width: parent.width - 32
                Repeater {
                    model: page.cubit ? page.cubit.links : []
                    Column {
                        required property var modelData
                        required property int index
                        objectName: "socialEntry" + index
                        width: entries.width
                        spacing: 8
                        topPadding: 8
                        bottomPadding: 8
                        Row {
                            spacing: 12
                            height: 32
                            AppSwitchButton {
                                objectName: "socialSwitch"
                                anchors.verticalCenter: parent.verticalCenter
                                value: modelData.isEnable
                                Accessible.name: modelData.label
                                onChanged: (v) => page.cubit.onEnableSocial(index, v)
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.label
                                textFormat: Text.PlainText
                                font: AppTextStyles.poppinsW500(15)
                            }
                        }
                        SettingTextField {
                            objectName: "socialField"
                            visible: modelData.isEnable
                            width: entries.width
                            controller: modelData.controller
                        }
                    }
                }
            }
        }
    }
}
