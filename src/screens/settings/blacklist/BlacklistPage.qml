import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The page of "/blacklist": the shop's blacklisted numbers as removable chips with an
// input for more, saved from the app bar.
Rectangle {
    id: page
    objectName: "blacklistPage"
    color: Theme.surface

    property var route
    readonly property BlacklistCubit cubit: route ? route.holder : null

    Connections {
        target: page.cubit
        function onClearInput() { input.text = "" }
        function onFocusInput() { Qt.callLater(() => input.forceActiveFocus()) }
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Blacklist"
        bottomLine: true

        Item {
            objectName: "blacklistSave"
            width: saveLabel.implicitWidth + 32
            height: 56
            Accessible.name: "Save"
            Accessible.role: Accessible.Button
            Text {
                id: saveLabel
                objectName: "blacklistSaveLabel"
                anchors.centerIn: parent
                text: "Save"
                font: AppTextStyles.poppinsW500(16)
                color: page.cubit && page.cubit.canSave ? Theme.accentStrong : Theme.textMuted
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (page.cubit) page.cubit.save()
            }
        }
    }

    AppLoadingDot {
        anchors.centerIn: parent
        visible: page.cubit !== null && page.cubit.isLoading
    }

    Column {
        anchors.top: bar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: 16
        width: FormWidth.of(parent.width - 32)
        spacing: 8
        visible: page.cubit !== null && !page.cubit.isLoading

        Text {
            text: "Enter phone number"
            font: AppTextStyles.poppinsW500(14)
            color: Theme.textHeading
        }

        Rectangle {
            width: parent.width
            height: Math.min(Math.max(chipFlow.implicitHeight + 16, 56), page.height / 2)
            radius: 8
            border.color: Theme.outline
            border.width: 1

            Flickable {
                anchors.fill: parent
                anchors.margins: 8
                contentHeight: chipFlow.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Flow {
                    id: chipFlow
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: page.cubit ? page.cubit.chips : []
                        Rectangle {
                            id: chip
                            required property string modelData
                            required property int index
                            objectName: "blacklistChip" + index
                            height: 40
                            width: chipText.implicitWidth + 56
                            radius: 20
                            color: Theme.fieldFill
                            Text {
                                id: chipText
                                objectName: "blacklistChipText"
                                anchors.left: parent.left
                                anchors.leftMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                text: chip.modelData
                                textFormat: Text.PlainText
                                font: AppTextStyles.poppinsW400(14)
                            }
                            Item {
                                objectName: "blacklistChipRemove" + chip.index
                                anchors.right: parent.right
                                width: 40
                                height: 40
                                Accessible.name: "Remove " + chip.modelData
                                Accessible.role: Accessible.Button
                                AppImage {
                                    anchors.centerIn: parent
                                    asset: "assets/icons/ic_circle_close.svg"
                                    imageWidth: 18
                                    imageHeight: 18
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: page.cubit.onRemove(chip.modelData)
                                }
                            }
                        }
                    }

                    Item {
                        width: Math.max(200, chipFlow.width / 2)
                        height: 40

                        TextField {
                            id: input
                            objectName: "blacklistInput"
                            anchors.left: parent.left
                            anchors.right: addButton.visible ? addButton.left : parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            background: null
                            font: AppTextStyles.poppinsW400(14)
                            inputMethodHints: Qt.ImhDialableCharactersOnly
                            EnterKey.type: Qt.EnterKeyDone
                            onTextChanged: if (page.cubit) page.cubit.inputChanged(text)
                            onAccepted: page.cubit.addInput(text)
                            Accessible.name: "Phone number"
                        }
                        Item {
                            id: addButton
                            objectName: "blacklistAdd"
                            anchors.right: parent.right
                            width: 56
                            height: 40
                            visible: page.cubit !== null && page.cubit.enableAdd
                            Accessible.name: "Add"
                            Accessible.role: Accessible.Button
                            Text {
                                anchors.centerIn: parent
                                text: "Add"
                                font: AppTextStyles.poppinsW500(14)
                                color: Theme.accentStrong
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: page.cubit.addInput(input.text)
                            }
                        }
                    }
                }
            }
        }

        Text {
            objectName: "blacklistEmpty"
            width: parent.width
            visible: page.cubit !== null && page.cubit.chips.length === 0
            text: "No blocked phone numbers yet. Type a number, tap Add, then Save."
            wrapMode: Text.WordWrap
            font: AppTextStyles.poppinsW400(14)
            color: Theme.textMuted
        }
    }
}
