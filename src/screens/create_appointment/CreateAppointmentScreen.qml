import QtQuick
import Plumeo

// The booking form: header, start date and time, customer, service lines, note and the
// submit button. The route, the sheet or the side panel hands it its holder in `route`.
Rectangle {
    id: page
    objectName: "createAppointmentScreen"
    color: Theme.surface

    property var route
    property CreateAppointmentCubit cubit: route ? route.holder : null
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    Component.onCompleted: if (cubit) cubit.start()

    Connections {
        target: page.cubit
        function onCloseRequested() {
            if (!page.tablet && MyApp.navigator)
                MyApp.navigator.closeSheet()
        }
    }

    // A tap outside the fields takes the keyboard focus away.
    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { page.forceActiveFocus(); mouse.accepted = false }
    }

    AppHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 80
        title: page.cubit && page.cubit.isEdit ? "Update Appointment" : "Create Appointment"
        linkText: page.cubit && !page.cubit.isEdit ? "or create block time" : ""
        onCancel: {
            if (page.tablet)
                page.cubit.dismissCreate()
            else if (MyApp.navigator)
                MyApp.navigator.closeSheet()
        }
        onLink: page.cubit.createBlockTime()
    }

    Flickable {
        id: scroll
        objectName: "createAppointmentScroll"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: submit.top
        anchors.bottomMargin: 8
        contentHeight: body.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: 16
            y: 12
            width: scroll.width - 32
            spacing: 12

            Row {
                width: parent.width
                height: 65
                DateButton {
                    objectName: "bookingDate"
                    width: parent.width / 2
                    height: parent.height
                    date: page.cubit ? page.cubit.startDate : undefined
                    fontSize: 16
                    onChanged: (picked) => page.cubit.onChangedDate(picked)
                }
                TimeButton {
                    objectName: "bookingTime"
                    width: parent.width / 2
                    height: parent.height
                    text: page.cubit ? page.cubit.timeText : ""
                    date: page.cubit ? page.cubit.startDate : undefined
                    selected: page.cubit ? page.cubit.selectedTime : undefined
                    disable: !page.cubit || page.cubit.startDate === undefined
                    step: 0.25
                    fontSize: 16
                    onChanged: (hour, minute) => page.cubit.timePicked(hour, minute)
                }
            }

            // The customer, then the service lines. A wide form (a tablet's sheet) sets
            // them side by side, so the first view reaches the services.
            Item {
                id: split
                readonly property bool wide: body.width >= 640
                readonly property real columnWidth: wide ? (width - 16) / 2 : width
                width: parent.width
                height: wide ? Math.max(customerBox.height, services.height)
                             : customerBox.height + body.spacing + services.height

                Loader {
                    id: customerBox
                    width: split.columnWidth
                    active: page.cubit !== null
                    sourceComponent: page.cubit && page.cubit.isAddCustomer ? addCustomer : customerField
                }

                Column {
                    id: services
                    x: split.wide ? split.columnWidth + 16 : 0
                    y: split.wide ? 0 : customerBox.height + body.spacing
                    width: split.columnWidth
                    spacing: body.spacing

                    Repeater {
                        model: page.cubit ? page.cubit.lines : []
                        ServiceLineView {
                            required property var modelData
                            width: services.width
                            cubit: page.cubit
                            line: modelData
                        }
                    }
                    Item {
                        width: parent.width
                        height: addService.visible ? 56 : 0
                        Rectangle {
                            id: addService
                            objectName: "addServiceButton"
                            visible: page.cubit !== null && page.cubit.lines.length > 0
                                     && page.cubit.lines[page.cubit.lines.length - 1].hasService
                            y: 16
                            width: 130
                            height: 40
                            radius: 20
                            color: Theme.surface
                            border.color: Theme.outline
                            Accessible.role: Accessible.Button
                            Accessible.name: "Add Service"
                            Row {
                                anchors.centerIn: parent
                                spacing: 6
                                AppImage { asset: "assets/icons/ic_plus_circle.svg"; imageWidth: 16; imageHeight: 16; tint: Theme.accentStrong; anchors.verticalCenter: parent.verticalCenter }
                                Text { text: "Add Service"; font: AppTextStyles.poppinsW500(14); color: Theme.accentStrong; anchors.verticalCenter: parent.verticalCenter }
                            }
                            TapHandler { onTapped: page.cubit.addMore() }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 6
                Text { text: "Add note"; font: AppTextStyles.poppinsW400(14); color: Theme.textMuted }
                AppFormField {
                    objectName: "bookingNote"
                    width: parent.width
                    maximumLines: 5
                    text: page.cubit ? page.cubit.aptNote : ""
                    onEdited: (text) => page.cubit.aptNote = text
                }
            }
        }
    }

    AppButton {
        id: submit
        objectName: "bookingSubmit"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        height: 57
        radius: 8
        centered: true
        text: page.cubit && page.cubit.isEdit ? "UPDATE APPOINTMENT" : "BOOK APPOINTMENT"
        busy: page.cubit !== null && page.cubit.isLoading
        disabled: page.cubit === null || !page.cubit.submitEnabled
        onTapped: page.cubit.submit()
    }

    Component {
        id: customerField
        CustomerSearchDropdown { cubit: page.cubit }
    }

    Component {
        id: addCustomer
        CreateCustomerView {
            objectName: "bookingCreateCustomer"
            enteredText: page.cubit.pendingCustomerText
            onDone: (result) => page.cubit.customerAdded(result)
        }
    }

    // The blocked-time form takes the booking form's place in the side panel.
    Loader {
        anchors.fill: parent
        z: 5
        active: page.cubit !== null && page.cubit.showBlockTime
        sourceComponent: CreateBlockTimeInForm { form: page.cubit }
    }
}
