import QtQuick
import QtQuick.Layouts
import Plumeo

// The phone's category page: read-only until "Edit", then "Update"; "Create" for a new one.
Rectangle {
    id: root
    objectName: "enterCategoryInfoMobileView"

    property var route
    readonly property CategoryDetailCubit holder: route ? route.holder : null
    readonly property bool editable: holder !== null && (holder.isNew || holder.isEditing)
    color: Theme.background

    MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

    Connections {
        target: root.holder
        function onFocusRequested() { nameField.forceInputFocus() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MyAppBar {
            Layout.fillWidth: true
            title: root.holder && !root.holder.isNew ? "Category Detail" : "New Category"
            Item {
                objectName: "categoryMoreButton"
                visible: root.holder !== null && !root.holder.isNew && !root.holder.isEditing
                width: 44; height: 44
                AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_dots.svg"; imageWidth: 22; imageHeight: 22 }
                TapHandler { onTapped: root.holder.openActions() }
            }
            Text {
                objectName: "categoryAction"
                visible: root.editable
                width: 80; height: 44
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: root.holder && root.holder.isNew ? "Create" : "Update"
                color: Theme.accentStrong
                font: AppTextStyles.poppinsW600(16)
                Accessible.name: text
                TapHandler { onTapped: root.holder.save(1) }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.margins: 16
            implicitHeight: card.implicitHeight + 32
            radius: 12
            color: Theme.surface
            Column {
                id: card
                x: 16; y: 16
                width: parent.width - 32
                spacing: 8
                Text { text: "Category name"; font: AppTextStyles.poppinsW600(14); color: Theme.textSecondary }
                AppFormField {
                    id: nameField
                    objectName: "categoryNameField"
                    width: parent.width
                    maximumLines: 1
                    hintText: "Enter category name"
                    readOnly: !root.editable
                    errorText: root.holder ? root.holder.nameError : ""
                    // Until "Edit" the name reads as a value on the card, not as an input.
                    fillColor: root.editable ? Theme.fieldFill : Theme.surface
                    horizontalPadding: root.editable ? 20 : 0
                    enabledBorder: ({ radius: 8, width: 0, color: "transparent" })
                    Component.onCompleted: {
                        if (root.holder) {
                            setText(root.holder.name)
                            root.holder.attachForm()
                        }
                    }
                    Component.onDestruction: if (root.holder) root.holder.detachForm()
                    onTextChanged: if (root.holder) root.holder.name = text
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
