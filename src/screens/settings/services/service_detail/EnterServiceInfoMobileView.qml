import QtQuick
import QtQuick.Layouts
import Plumeo

// The phone's field page of a service, on the holder of the service page.
Rectangle {
    id: root
    objectName: "enterServiceInfoMobileView"

    property var route
    readonly property ServiceDetailCubit holder: route ? route.holder : null
    readonly property bool creating: route ? !ServiceViews.hasService(route.argument) : true
    color: Theme.background

    ActiveButtonListener { id: actionState }

    Component.onCompleted: if (holder) holder.attachForm()
    Component.onDestruction: if (holder) holder.detachForm()
    // The action button gets its first value once the page has been drawn.
    Timer { interval: 0; running: root.holder !== null; onTriggered: root.holder.checkChanges() }

    MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MyAppBar {
            Layout.fillWidth: true
            title: root.creating ? "New Service" : ServiceViews.serviceName(root.route.argument)
            backAction: function() {
                AppRoute.pop()
                if (root.creating)
                    AppRoute.pop()
            }
            Text {
                objectName: "serviceInfoAction"
                readonly property bool enabledNow: actionState.active
                width: 70
                height: 44
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: root.creating ? "Next" : "Save"
                color: enabledNow ? Theme.accentStrong : Theme.textMuted
                font: AppTextStyles.poppinsW600(16)
                Accessible.name: text
                TapHandler {
                    enabled: parent.enabledNow
                    onTapped: root.holder.save(root.route.name, 2, root.holder.uploadAvatarNotifier.firstPhoto)
                }
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: card.height + 32
            clip: true

            Rectangle {
                id: card
                x: (parent.width - width) / 2
                y: 16
                width: FormWidth.of(parent.width - 32)
                height: fields.implicitHeight + 32
                radius: 12
                color: Theme.surface

                Column {
                    id: fields
                    x: 16
                    y: 16
                    width: card.width - 32
                    spacing: 14

                    ServiceField {
                        objectName: "serviceNameField"
                        width: fields.width
                        label: "Service name"
                        hint: "e.g. Haircut"
                        initialText: root.holder ? root.holder.name : ""
                        error: root.holder ? root.holder.nameError : ""
                        onChangedText: (text) => root.holder.name = text
                    }
                    ServiceCategoriesBox {
                        width: fields.width
                        holder: root.holder
                        onOpenPicker: root.holder.openCategoryPicker(undefined)
                    }
                    ServiceField {
                        objectName: "serviceDescriptionField"
                        width: fields.width
                        label: "Description"
                        hint: "Enter description"
                        lines: 2
                        initialText: root.holder ? root.holder.description : ""
                        onChangedText: (text) => root.holder.description = text
                    }
                    ServiceField {
                        objectName: "servicePriceField"
                        width: fields.width
                        label: "Price"
                        hint: "0"
                        price: true
                        initialText: root.holder ? root.holder.price : ""
                        onChangedText: (text) => root.holder.price = text
                    }
                    ServiceField {
                        objectName: "serviceTimeField"
                        width: fields.width
                        label: "Service time (mins)"
                        hint: "0"
                        numbers: true
                        initialText: root.holder ? root.holder.serviceTime : ""
                        error: root.holder ? root.holder.timeError : ""
                        onChangedText: (text) => root.holder.serviceTime = text
                    }
                    ApproxSwitch { holder: root.holder }
                    ServiceField {
                        objectName: "serviceBufferField"
                        width: fields.width
                        label: "Buffer time (mins)"
                        hint: "0"
                        numbers: true
                        initialText: root.holder ? root.holder.bufferTime : ""
                        onChangedText: (text) => root.holder.bufferTime = text
                    }
                }
            }
        }
    }
}
