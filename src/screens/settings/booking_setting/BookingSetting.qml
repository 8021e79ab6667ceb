import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The shop's booking rules: one scrolling column of sections over the booking settings
// holder. Text fields write into the holder's controllers; switches and lists call it.
Rectangle {
    id: page
    objectName: "BookingSetting"

    property var route
    readonly property BookingSettingCubit cubit: route ? route.holder : null
    readonly property var st: cubit ? cubit.state : null

    color: Theme.surface

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Booking setting"
        bottomLine: true

        SaveAction {
            objectName: "bookingSettingSave"
            active: page.cubit ? page.cubit.saveEnabled : false
            onTapped: page.cubit.save()
        }
    }

    Flickable {
        id: scroller
        objectName: "bookingSettingScroll"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: (scroller.width - width) / 2
            y: 8
            width: FormWidth.of(scroller.width - 32)
            visible: page.st !== null

            SettingSection {
                width: column.width
                title: "Booking policy"
                description: "Customize your booking policy"
                SettingTextField {
                    objectName: "bookingPolicyField"
                    width: column.width
                    controller: page.cubit ? page.cubit.bookingPolicy : null
                    hintText: "Enter booking policy"
                    maximumLines: 4
                }
            }
            SettingDivider { width: column.width }
            SettingSection {
                width: column.width
                title: "About us"
                description: "Share a brief overview of your business."
                SettingTextField {
                    objectName: "aboutUsField"
                    width: column.width
                    controller: page.cubit ? page.cubit.aboutUs : null
                    hintText: "Enter about us"
                    maximumLines: 4
                }
            }
            SettingDivider { width: column.width }
            SettingSection {
                width: column.width
                title: "Appointment Lead Time"
                description: "How much advance notice do you need before a client books an appointment?"
                DurationDropdowns {
                    objectName: "leadTime"
                    objectPrefix: "leadTime"
                    width: column.width
                    minutes: page.st ? page.st.bookingLeadTime : 0
                    onChanged: (m) => page.cubit.onChangeLeadTime(m)
                }
            }
            SettingDivider { width: column.width }
            SettingSection {
                width: column.width
                title: "Booking Slot Size"
                description: "Show open slots at 9:00, 9:15, 9:30.. in your booking page"
                DurationDropdowns {
                    objectPrefix: "slotTime"
                    width: column.width
                    showDays: false
                    minutes: page.st ? page.st.bookingSlotTime : 0
                    onChanged: (m) => page.cubit.onChangeSlotTime(m)
                }
            }
            SettingDivider { width: column.width }
            Column {
                width: column.width
                spacing: 12
                OptionSetting {
                    objectName: "overlapOption"
                    width: column.width
                    title: "Overlap Booking"
                    description: "Accept overlap booking"
                    value: page.st ? page.st.overlapEnabled : false
                    onToggled: page.cubit.onToggleOverlap()
                }
                DurationDropdowns {
                    objectPrefix: "overlap"
                    width: column.width
                    visible: page.st ? page.st.overlapEnabled : false
                    showDays: false
                    minutes: page.st ? page.st.overlapDuration : 0
                    onChanged: (m) => page.cubit.onChangeOverlapDuration(m)
                }
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Service Prices"
                description: "Show the prices of the services"
                value: page.st ? page.st.isBookingShowProductPrice : false
                onToggled: page.cubit.onChangeServicePrice()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Service Duration"
                description: "Show the duration of the services"
                value: page.st ? page.st.isBookingShowProductDuration : false
                onToggled: page.cubit.onChangeServiceDuration()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Book with Anyone"
                description: "The system will auto choose the Staff when the customer booking."
                value: page.st ? page.st.isBookingAnyone : false
                onToggled: page.cubit.onChangeBookingAnyone()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Wait time status"
                description: "Show how busy a business is right now: Normal, busy, overload"
                value: page.st ? page.st.statusEnabled : false
                onToggled: page.cubit.onChangeStatusConfig()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Accept Booking"
                description: "Allow your clients to request appointments"
                value: page.st ? page.st.isAutoAccept : false
                onToggled: page.cubit.onChangeAutoAccept()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Show Label Requested"
                description: "Label \"Requested\" will show on the booking details"
                value: page.st ? page.st.isShowLabelRequested : false
                onToggled: page.cubit.onChangeShowLabelRequested()
            }
            SettingDivider { width: column.width }
            SettingSection {
                width: column.width
                title: "Thank you Page"
                description: "Redirect customers when they book appointment successfully"
                Row {
                    width: column.width
                    height: 48
                    spacing: 12
                    AppSwitchButton {
                        objectName: "thankYouSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        value: page.st ? page.st.isBookingShowThankYouPage : false
                        Accessible.name: "Thank you Page"
                        onChanged: page.cubit.onChangeBookingShowThankYouPage()
                    }
                    SettingTextField {
                        objectName: "thankYouField"
                        visible: page.st ? page.st.isBookingShowThankYouPage : false
                        width: parent.width - x
                        controller: page.cubit ? page.cubit.thankYouPage : null
                    }
                }
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Provide multiple services"
                description: "Enable customers to book multiple service in one appointment"
                value: page.st ? page.st.allowMultipleService : false
                onToggled: page.cubit.onChangeAllowMultipleService()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Confirm anyone/request popup"
                description: "Every time when customer choose a staff, the popup confirm will show up"
                value: page.st ? page.st.requestStaffConfirmation : false
                onToggled: page.cubit.onChangeRequestStaffConfirmation()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Booking online"
                description: "Allow customer make appointment online"
                value: page.st ? page.st.homePageOnly : false
                onToggled: page.cubit.onChangeHomePageOnly()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Skip Log-in"
                description: "Allow customers make appointment without logging in"
                value: page.st ? page.st.skipLog : false
                onToggled: page.cubit.onChangeSkipLog()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "4 digits External Card"
                description: "Enable 4 digits keyboard when check out"
                value: page.st ? page.st.enableFourDigits : false
                onToggled: page.cubit.onChangeEnableFourDigits()
            }
            SettingDivider { width: column.width }
            SettingSection {
                width: column.width
                title: "Customize Labels"
                description: "Customize tab labels for the subpages on your booking page."
                Column {
                    width: column.width
                    spacing: 4
                    Text {
                        text: "Show Service as"
                        font: AppTextStyles.poppinsW400(12)
                        color: Theme.textMuted
                    }
                    SettingTextField {
                        objectName: "serviceLabelField"
                        width: column.width
                        controller: page.cubit ? page.cubit.showProductAs : null
                        hintText: "Service"
                    }
                }
                SettingTextField {
                    objectName: "staffLabelField"
                    width: column.width
                    controller: page.cubit ? page.cubit.showProviderAs : null
                    hintText: "Staff"
                }
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Accordion View"
                description: "Group services into categories for a simplified view in home page"
                value: page.st ? page.st.accordionView : false
                onToggled: page.cubit.onChangeAccordionView()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Hide Customer Phone"
                description: "When switched on, customer phone number will be hidden and need passcode to view."
                value: page.st ? page.st.isHideCustomerPhone : false
                onToggled: page.cubit.onChangeHideCustomerPhone()
            }
            SettingDivider { width: column.width }
            OptionSetting {
                width: column.width
                title: "Passcode Permission"
                description: "When switched on, the passcode will be required for certain actions."
                value: page.st ? page.st.isPasscodeEnabled : false
                onToggled: page.cubit.onChangePasscode()
            }
        }
    }
}
