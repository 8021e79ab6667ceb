import QtQuick
import QtQuick.Layouts
import Plumeo

// The sheet in which the phone's service page picks its categories.
Rectangle {
    id: root
    objectName: "pickCategoriesView"

    property var route
    readonly property ServiceDetailCubit holder: route ? route.holder : null
    color: "white"

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Text { text: "Categories"; font: AppTextStyles.poppinsW600(18); Layout.fillWidth: true }
            Text {
                objectName: "pickCategoriesDone"
                text: "Done"
                color: "#1DA1F2"
                font: AppTextStyles.poppinsW600(16)
                TapHandler { onTapped: ServiceViews.closeSheet() }
            }
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.holder ? root.holder.categoryRows : []
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "pickCategoryRow" + index
                width: ListView.view.width
                height: 48
                Text {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    textFormat: Text.PlainText
                }
                TapHandler { onTapped: root.holder.pickCategoryAt(index) }
            }
        }
    }
}
