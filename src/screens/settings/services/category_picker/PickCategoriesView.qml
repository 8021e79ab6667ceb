import QtQuick
import QtQuick.Layouts
import Plumeo

// The sheet in which the phone's service page picks its categories: search, tick, quick
// add, and per category a rename or delete.
Rectangle {
    id: root
    objectName: "pickCategoriesView"

    property var route
    readonly property ServiceDetailCubit holder: route ? route.holder : null
    color: Theme.surface
    radius: 12

    PickCategoriesModel { id: picker; holder: root.holder }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        // The sheet that holds the picker draws the grab handle above it.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Text { text: "Categories"; font: AppTextStyles.poppinsW600(18); Layout.fillWidth: true }
            Text {
                objectName: "pickCategoriesDone"
                text: "Done"
                color: Theme.accentStrong
                font: AppTextStyles.poppinsW600(16)
                TapHandler { margin: 10; onTapped: ServiceViews.closeSheet() }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8
            AppSearchTextField {
                id: searchField
                objectName: "pickCategoriesSearch"
                Layout.fillWidth: true
                hintText: "Select or create categories"
                onSearch: (text) => picker.search(text)
                onTextChanged: {
                    picker.setTyped(text)
                    if (text.length === 0)
                        picker.search("")
                }
            }
            Item {
                objectName: "pickCategoriesAdd"
                width: 40; height: 40
                AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_add.svg"; imageWidth: 24; imageHeight: 24 }
                TapHandler { onTapped: picker.openModify(-1) }
            }
        }
        Item {
            objectName: "quickAddRow"
            visible: picker.showQuickAdd
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text { anchors.verticalCenter: parent.verticalCenter; text: "Add category: "; font: AppTextStyles.poppinsW400(15) }
                Rectangle {
                    height: 28
                    width: chip.implicitWidth + 20
                    radius: 14
                    color: Theme.accentStrong
                    Text { id: chip; anchors.centerIn: parent; text: picker.searchText; textFormat: Text.PlainText; color: Theme.onAccent }
                }
            }
            TapHandler { onTapped: picker.tapQuickAdd() }
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !picker.showQuickAdd
            clip: true
            model: picker.rows
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "pickCategoryRow" + index
                width: ListView.view.width
                height: 52
                SelectWidget {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    value: modelData.ticked
                    enabled: false
                }
                Text {
                    x: 48
                    width: parent.width - 100
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    textFormat: Text.PlainText
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    font: AppTextStyles.poppinsW400(15)
                }
                TapHandler { onTapped: picker.tapRow(index) }
                Item {
                    objectName: "pickCategoryMore" + index
                    visible: modelData.hasMore
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40; height: 40
                    AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_dots.svg"; imageWidth: 18; imageHeight: 18; rotation: 90 }
                    TapHandler { onTapped: picker.openMore(index) }
                }
            }
        }
    }

    // The add and rename sheet, a third of the window high over the picker.
    MouseArea {
        anchors.fill: parent
        visible: picker.modifyOpen
        onClicked: picker.modifyCancel()
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.2 }
    }
    Rectangle {
        objectName: "modifyCategorySheet"
        visible: picker.modifyOpen
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(200, (root.Window.height > 0 ? root.Window.height : root.height) * 0.3)
        radius: 12
        color: Theme.surface
        onVisibleChanged: if (visible) { modifyField.setText(picker.modifyName); modifyField.forceInputFocus() }
        // Taps on the sheet stay here instead of reaching the dimmed picker's cancel.
        MouseArea { anchors.fill: parent }
        Column {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 4; radius: 2; color: Theme.border }
            Item {
                width: parent.width
                height: 30
                Text {
                    objectName: "modifyCategoryCancel"
                    text: "Cancel"; color: Theme.dangerText; font: AppTextStyles.poppinsW500(15)
                    anchors.verticalCenter: parent.verticalCenter
                    MouseArea { anchors.fill: parent; anchors.margins: -10; onClicked: picker.modifyCancel() }
                }
                Text { anchors.centerIn: parent; text: picker.modifyTitle; font: AppTextStyles.poppinsW600(17) }
                Text {
                    objectName: "modifyCategoryDone"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Done"; color: Theme.accentStrong; font: AppTextStyles.poppinsW600(15)
                    MouseArea { anchors.fill: parent; anchors.margins: -10; onClicked: picker.tapModifyDone() }
                }
            }
            AppFormField {
                id: modifyField
                objectName: "modifyCategoryName"
                width: parent.width
                maximumLines: 1
                errorText: picker.modifyError
                fillColor: Theme.fieldFill
                enabledBorder: ({ radius: 8, width: 0, color: "transparent" })
                onTextChanged: picker.modifyName = text
            }
        }
    }
}
