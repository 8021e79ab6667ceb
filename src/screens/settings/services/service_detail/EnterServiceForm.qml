import QtQuick
import QtQuick.Layouts
import Plumeo

// The service form of the tablet: the fields and the staff side by side, or on two tabs
// in a small window, then "Cancel" and "Save".
Item {
    id: root
    objectName: "enterServiceForm"

    property ServiceDetailCubit holder: null
    // The route of the page that shows the form.
    property string routeName: ""
    // The pages Cancel and Save close: 0 in the tablet catalogue's pane, which Cancel
    // clears instead.
    property int closesPages: tablet ? 0 : 1
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)
    // The picture address the picture control last reported.
    property var image: undefined
    property int currentPage: 0

    Component.onCompleted: if (holder) holder.attachForm()
    Component.onDestruction: if (holder) holder.detachForm()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider; visible: root.tablet }

        Row {
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            visible: !root.tablet
            spacing: 24
            Repeater {
                model: ["Details", "Staff"]
                Text {
                    required property string modelData
                    required property int index
                    objectName: "servicePageTab" + index
                    height: 50
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    font: root.currentPage === index ? AppTextStyles.poppinsW600(16) : AppTextStyles.poppinsW400(16)
                    color: root.currentPage === index ? Theme.text : Theme.textMuted
                    TapHandler { onTapped: root.currentPage = index }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Flickable {
                id: fieldsPane
                visible: root.tablet || root.currentPage === 0
                x: 0
                width: root.tablet ? parent.width / 2 : parent.width
                height: parent.height
                contentHeight: fields.implicitHeight + 24
                clip: true

                Column {
                    id: fields
                    x: 12
                    y: 12
                    width: fieldsPane.width - 24
                    spacing: 14

                    // On a tablet the name stands beside the picture, so that the
                    // fields column fits the card's first view.
                    Flow {
                        width: fields.width
                        spacing: 14
                        PickAvatarWidget {
                            id: picture
                            objectName: "servicePicture"
                            initialAvatar: root.holder ? root.holder.givenImage : ""
                            onChanged: (avatar) => root.image = avatar
                        }
                        ServiceField {
                            objectName: "serviceNameField"
                            width: root.tablet ? fields.width - picture.width - 14 : fields.width
                            topPadding: root.tablet ? 8 : 0
                            label: "Service name"
                            hint: "e.g. Haircut"
                            initialText: root.holder ? root.holder.name : ""
                            error: root.holder ? root.holder.nameError : ""
                            onChangedText: (text) => root.holder.name = text
                        }
                    }
                    ServiceField {
                        objectName: "serviceDescriptionField"
                        width: fields.width
                        label: "Description"
                        hint: "e.g. ..."
                        lines: 2
                        initialText: root.holder ? root.holder.description : ""
                        onChangedText: (text) => root.holder.description = text
                    }
                    ServiceField {
                        objectName: "servicePriceField"
                        width: fields.width
                        label: "Price"
                        hint: "e.g. $123"
                        price: true
                        initialText: root.holder ? root.holder.price : ""
                        onChangedText: (text) => root.holder.price = text
                    }
                    ApproxSwitch { holder: root.holder }
                    Row {
                        spacing: 12
                        ServiceField {
                            objectName: "serviceTimeField"
                            width: (fields.width - 12) / 2
                            label: "Service time (mins)"
                            hint: "0"
                            numbers: true
                            initialText: root.holder ? root.holder.serviceTime : ""
                            error: root.holder ? root.holder.timeError : ""
                            onChangedText: (text) => root.holder.serviceTime = text
                        }
                        ServiceField {
                            objectName: "serviceBufferField"
                            width: (fields.width - 12) / 2
                            label: "Buffer time (mins)"
                            hint: "0"
                            numbers: true
                            initialText: root.holder ? root.holder.bufferTime : ""
                            onChangedText: (text) => root.holder.bufferTime = text
                        }
                    }
                    // In the small window's details tab; a tablet shows it atop the
                    // staff column.
                    Item {
                        id: categoriesInFields
                        width: fields.width
                        height: root.tablet ? 0 : categories.height
                    }
                }
            }

            Flickable {
                id: staffPane
                visible: root.tablet || root.currentPage === 1
                x: root.tablet ? parent.width / 2 : 0
                width: root.tablet ? parent.width / 2 : parent.width
                height: parent.height
                contentHeight: staffColumn.implicitHeight + 24
                clip: true

                Column {
                    id: staffColumn
                    x: 12
                    y: 12
                    width: staffPane.width - 24
                    spacing: 12

                    // The required categories stand in the tablet's first view, above the
                    // staff, where the column has room for them.
                    Item {
                        id: categoriesAboveStaff
                        visible: root.tablet
                        width: staffColumn.width
                        height: categories.height + 8
                    }
                    Text {
                        text: "*Staff who provide the service"
                        font: AppTextStyles.poppinsW600(14)
                        color: Theme.textSecondary
                    }
                    AppLoading {
                        visible: root.holder !== null && !root.holder.staffLoaded
                        width: 30; height: 30
                    }
                    GroupCheckBoxWidget {
                        objectName: "allStaffBox"
                        visible: root.holder !== null && root.holder.staffLoaded
                        label: "All staff (" + (root.holder ? root.holder.staffCount : 0) + ")"
                        value: root.holder ? root.holder.isAllProvide : false
                        onChanged: (value) => root.holder.onChangeAllServiceState(value)
                    }
                    Repeater {
                        model: root.holder ? root.holder.staffRows : []
                        GroupCheckBoxWidget {
                            required property var modelData
                            required property int index
                            objectName: "staffBox" + index
                            label: modelData.name
                            value: modelData.isProvide
                            onChanged: (value) => root.holder.onChangeServiceState(value, modelData.id)
                        }
                    }
                }
            }
        }

        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider; visible: root.tablet }
        Item { Layout.preferredHeight: 8 }

        Group2Button {
            Layout.alignment: Qt.AlignRight
            secondary: ({ text: "Cancel", action: function() {
                if (root.closesPages === 0) ServiceViews.clearSelection(); else AppRoute.pop()
            } })
            primary: ({ text: "Save", action: function() {
                root.holder.save(root.routeName, root.closesPages, root.image === undefined ? "" : root.image)
            } })
        }
    }

    ServiceCategoriesBox {
        id: categories
        parent: root.tablet ? categoriesAboveStaff : categoriesInFields
        width: parent ? parent.width : 0
        holder: root.holder
        onOpenPicker: (anchor) => root.holder.openCategoryPopover(anchor)
    }
}
