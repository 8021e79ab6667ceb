import QtQuick
import QtQuick.Layouts
import Plumeo

// The category form of the tablet, as a page or inside the catalogue's detail pane. As a
// page of its own on a tablet it has a bar with the way back, and its Cancel, Save and
// Delete close it as they do on a phone.
Item {
    id: root
    objectName: "enterCategoryInformation"

    property var route
    property CategoryDetailCubit cubit: null
    readonly property CategoryDetailCubit holder: cubit ? cubit : (route ? route.holder : null)
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)
    // Shown by its own route rather than in the catalogue's pane.
    readonly property bool standalone: cubit === null && route !== null && route !== undefined
    // The pages a Save or Delete closes: none in the pane, where the catalogue follows.
    readonly property int closesPages: root.tablet && !root.standalone ? 0 : 1

    MyAppBar {
        id: pageBar
        objectName: "categoryFormPageBar"
        visible: root.tablet && root.standalone
        width: parent.width
        height: visible ? implicitHeight : 0
        bottomLine: true
    }

    MyChildViewOnTablet {
        anchors.top: pageBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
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
                    items: [{ name: "Delete", onTap: function() { root.holder.askDelete(root.closesPages) } }]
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
                    if (root.closesPages === 0) ServiceViews.clearSelection(); else AppRoute.pop()
                } })
                primary: ({ text: "Save", action: function() { root.holder.save(root.closesPages) } })
            }
        }
    }
}
