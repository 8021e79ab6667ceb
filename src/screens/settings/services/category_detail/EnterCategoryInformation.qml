import QtQuick
import QtQuick.Layouts
import Plumeo

// The category form of the tablet, as a page or inside the catalogue's detail pane.
Item {
    id: root
    objectName: "enterCategoryInformation"

    property var route
    property CategoryDetailCubit cubit: null
    readonly property CategoryDetailCubit holder: cubit ? cubit : (route ? route.holder : null)
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    MyChildViewOnTablet {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 16
            RowLayout {
                Layout.fillWidth: true
                visible: root.tablet
                Text {
                    objectName: "categoryFormTitle"
                    Layout.fillWidth: true
                    text: root.holder && !root.holder.isNew ? "Detail" : "New Category"
                    font: AppTextStyles.poppinsW600(24)
                }
                MyMenuAnchor {
                    visible: root.holder !== null && !root.holder.isNew
                    items: [{ name: "Delete", onTap: function() { root.holder.askDelete(root.tablet ? 0 : 1) } }]
                }
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
            Text { text: "Category name"; font: AppTextStyles.poppinsW600(14); color: Theme.textSecondary }
            AppFormField {
                id: nameField
                objectName: "categoryNameField"
                Layout.fillWidth: true
                maximumLines: 1
                hintText: "Name..."
                errorText: root.holder ? root.holder.nameError : ""
                fillColor: Theme.fieldFill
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
            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
            Item { Layout.fillHeight: true }
            Group2Button {
                Layout.alignment: Qt.AlignRight
                secondary: ({ text: "Cancel", action: function() {
                    if (root.tablet) ServiceViews.clearSelection(); else AppRoute.pop()
                } })
                primary: ({ text: "Save", action: function() { root.holder.save(root.tablet ? 0 : 1) } })
            }
        }
    }
}
