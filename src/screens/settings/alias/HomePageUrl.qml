import QtQuick
import Plumeo

// The booking home page's address under the details form: the alias is edited in place
// after the pencil; the switch turns the page on or off while editing; copy and open.
Column {
    id: root
    objectName: "homePageUrl"

    property DomainSettingCubit cubit: null
    readonly property bool editing: cubit ? cubit.editing : false

    spacing: 8
    topPadding: 18

    Text {
        text: "Home page Urls"
        font: AppTextStyles.poppinsW500(14)
        color: Theme.textBody
    }

    Item {
        width: root.width
        height: 48

        Rectangle {
            id: box
            objectName: "homePageBox"
            anchors.left: parent.left
            anchors.right: actions.left
            anchors.rightMargin: 20
            height: parent.height
            radius: 8
            color: Theme.surface
            border.width: root.editing ? 1 : 0
            border.color: Theme.outline

            Flickable {
                id: line
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                contentWidth: address.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                interactive: contentWidth > width

                Row {
                    id: address
                    height: line.height
                    readonly property color fixedColor: root.editing ? Theme.outline : Theme.accentStrong
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "https://"
                        font: AppTextStyles.poppinsW400(15)
                        color: address.fixedColor
                    }
                    TextInput {
                        id: aliasInput
                        objectName: "homePageAlias"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(contentWidth, 2)
                        readOnly: !root.editing
                        activeFocusOnPress: root.editing
                        selectByMouse: root.editing
                        text: root.cubit ? root.cubit.alias.text : ""
                        font: AppTextStyles.poppinsW400(15)
                        color: root.editing ? Theme.text : Theme.accentStrong
                        onTextEdited: if (root.cubit) root.cubit.alias.text = text
                        Accessible.name: "Home page alias"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "." + (root.cubit ? root.cubit.domain : "")
                        textFormat: Text.PlainText
                        font: AppTextStyles.poppinsW400(15)
                        color: address.fixedColor
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: !aliasInput.activeFocus
                onClicked: {
                    if (root.editing)
                        aliasInput.forceActiveFocus()
                    else if (root.cubit)
                        root.cubit.openHome()
                }
            }
        }

        Row {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            AppSwitchButton {
                objectName: "homePageSwitch"
                visible: root.editing
                width: 50
                anchors.verticalCenter: parent.verticalCenter
                value: root.cubit ? root.cubit.isActive : false
                Accessible.name: "Home page on"
                onChanged: (v) => root.cubit.updateStatus(v)
            }
            Item {
                objectName: "homePageEdit"
                visible: !root.editing
                width: 40
                height: 40
                Accessible.role: Accessible.Button
                Accessible.name: "Edit home page"
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_edit.svg"
                    imageWidth: 22
                    imageHeight: 22
                    tint: Theme.textHeading
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.cubit.edit()
                }
            }
            Item {
                objectName: "homePageCopy"
                visible: !root.editing
                width: 40
                height: 40
                Accessible.role: Accessible.Button
                Accessible.name: "Copy home page"
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_copy.svg"
                    imageWidth: 22
                    imageHeight: 22
                    tint: Theme.textHeading
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.cubit.copy()
                }
            }
        }
    }
}
