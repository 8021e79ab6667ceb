import QtQuick
import Plumeo

// The kiosk's service step: a search field, Next while a service is chosen, and the
// services by category; a tap on a row chooses its staff member.
CheckinBaseView {
    id: page
    objectName: "SelectServiceScreen"

    property var route
    readonly property CheckinCubit cubit: route ? route.holder : null
    // On a narrow window a chosen staff member stands under the service's name and price.
    readonly property bool compact: KioskLayout.compact(width)

    title: cubit ? cubit.serviceTitle : "Select your service"
    closeAction: function() { page.cubit.backToPhone() }

    Component.onCompleted: if (cubit) cubit.serviceScreenStarted()

    Item {
        id: topRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 96

        // Centred; on a narrow window it takes the room left of Next instead.
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: page.compact ? 24 : (parent.width - width) / 2
            width: page.compact ? serviceNext.x - 16 - x : page.width / 2
            height: 56
            radius: 28
            color: Theme.fillLight
            border.color: searchInput.activeFocus ? Theme.accentStrong : Theme.border
            TextInput {
                id: searchInput
                objectName: "serviceSearch"
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                verticalAlignment: TextInput.AlignVCenter
                font: AppTextStyles.poppinsW400(22)
                inputMethodHints: Qt.ImhNoPredictiveText
                clip: true
                onTextEdited: page.cubit.searchService(text)
                Accessible.role: Accessible.EditableText
                Accessible.name: "Search"
            }
            Text {
                anchors.fill: searchInput
                verticalAlignment: Text.AlignVCenter
                text: "Search"
                font: AppTextStyles.poppinsW400(22)
                color: Theme.textMuted
                visible: searchInput.text.length === 0
            }
        }

        NextButton {
            id: serviceNext
            objectName: "serviceNext"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            disabled: !(page.cubit && page.cubit.isValid)
            onTapped: page.cubit.submitServices()
        }
    }

    AppLoading {
        anchors.centerIn: list
        visible: page.cubit && page.cubit.state.loadingService
    }

    ListView {
        id: list
        objectName: "serviceSections"
        anchors.top: topRow.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width - 48)
        anchors.bottom: parent.bottom
        clip: true
        visible: !(page.cubit && page.cubit.state.loadingService)
        model: page.cubit ? page.cubit.sections : []
        spacing: 8

        delegate: Column {
            id: section
            required property var modelData
            property bool open: true
            width: ListView.view.width

            Item {
                width: parent.width
                height: 64
                Text {
                    anchors.left: parent.left
                    anchors.right: arrow.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.modelData.title
                    font: AppTextStyles.poppinsW700(32)
                    elide: Text.ElideRight
                    color: Theme.text
                    textFormat: Text.PlainText
                }
                AppImage {
                    id: arrow
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "assets/icons/ic_chevron_down.svg"
                    imageWidth: 32
                    imageHeight: 32
                    tint: Theme.icon
                    rotation: section.open ? 180 : 0
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: section.open = !section.open
                }
            }

            Repeater {
                model: section.open ? section.modelData.services : []

                Rectangle {
                    id: row
                    required property var modelData
                    objectName: "serviceRow_" + modelData.name
                    readonly property bool staffBelow: page.compact && modelData.chosen
                    width: section.width
                    height: Math.max(96, texts.height + 24
                                         + (staffBelow ? staffPart.height + 8 : 0))
                    color: rowArea.pressed ? Theme.accentTint : Theme.surface

                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        onClicked: page.cubit.serviceTapped(row.modelData.id)
                    }

                    // Drawn only: a tap on it is the row's.
                    Rectangle {
                        id: check
                        objectName: "serviceCheck_" + row.modelData.name
                        readonly property bool chosen: row.modelData.chosen
                        anchors.left: parent.left
                        anchors.verticalCenter: texts.verticalCenter
                        width: 36
                        height: 36
                        radius: 18
                        color: row.modelData.chosen ? Theme.accentStrong : Theme.surface
                        border.color: row.modelData.chosen ? Theme.accentStrong : Theme.outline
                        border.width: 2
                        CheckMark {
                            anchors.centerIn: parent
                            visible: row.modelData.chosen
                        }
                    }

                    Column {
                        id: texts
                        anchors.left: check.right
                        anchors.leftMargin: 16
                        anchors.right: staffPart.visible && !row.staffBelow ? staffPart.left : parent.right
                        anchors.rightMargin: 16
                        y: row.staffBelow ? 12 : (row.height - height) / 2
                        Text {
                            width: parent.width
                            text: row.modelData.name
                            font: AppTextStyles.poppinsW500(32)
                            wrapMode: page.compact ? Text.WordWrap : Text.NoWrap
                            maximumLineCount: page.compact ? 2 : 1
                            elide: Text.ElideRight
                            color: Theme.text
                            textFormat: Text.PlainText
                        }
                        Row {
                            spacing: 24
                            Text {
                                text: row.modelData.duration
                                font: AppTextStyles.poppinsW400(20)
                                color: Theme.textMuted
                            }
                            Text {
                                text: row.modelData.price
                                font: AppTextStyles.poppinsW400(20)
                                color: Theme.textMuted
                            }
                        }
                    }

                    Row {
                        id: staffPart
                        visible: row.modelData.chosen
                        anchors.right: parent.right
                        y: row.staffBelow ? texts.y + texts.height + 8 : (row.height - height) / 2
                        spacing: 12
                        Rectangle {
                            width: 1
                            height: 56
                            color: Theme.fillStrong
                        }
                        Rectangle {
                            width: 50
                            height: 50
                            radius: 25
                            anchors.verticalCenter: parent.verticalCenter
                            color: row.modelData.anyone ? Theme.anyoneTint : Theme.accentTintStrong
                            AppImage {
                                anchors.centerIn: parent
                                asset: row.modelData.anyone ? "assets/icons/ic_mark.svg" : "assets/icons/ic_person.svg"
                                imageHeight: 26
                                imageWidth: 26
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, 160)
                            text: row.modelData.staffName
                            font: AppTextStyles.poppinsW500(20)
                            elide: Text.ElideRight
                            color: Theme.text
                            textFormat: Text.PlainText
                        }
                        Item {
                            objectName: "removeStaff_" + row.modelData.name
                            width: 56
                            height: 56
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.role: Accessible.Button
                            Accessible.name: "Remove staff"
                            Rectangle {
                                anchors.centerIn: parent
                                width: 36
                                height: 36
                                radius: 18
                                color: minusArea.pressed ? Theme.alertPressed : Theme.alert
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 16
                                    height: 3
                                    radius: 1.5
                                    color: Theme.surface
                                }
                            }
                            MouseArea {
                                id: minusArea
                                anchors.fill: parent
                                onClicked: page.cubit.removeStaffOf(row.modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }
}
