import QtQuick
import QtQuick.Layouts
import Plumeo

// The notification settings: messages to customers, staff and the shop, the owner's
// phone, and the second sending number; Save writes them all.
Rectangle {
    id: root
    objectName: "notificationSettingScreen"
    property var route
    readonly property NotificationSettingCubit cubit: route ? route.holder : null
    color: Theme.surface

    component Section: Column {
        id: sectionColumn
        property NotificationSettingCubit cubit: null
        property string title: ""
        property var columns: []
        property var rows: []
        property Component extra: null
        width: parent ? parent.width : 0
        spacing: 14
        // Sections with a delay picker keep its width (three lists) free on every row.
        readonly property real trailingWidth: {
            for (const row of rows) {
                if (row.delay) return 3 * 116 + 2 * 4
            }
            return 0
        }
        BaseSettingItem { width: parent.width; header: true; title: parent.title; columns: parent.columns; trailingWidth: parent.trailingWidth }
        Loader { active: parent.extra !== null; sourceComponent: parent.extra; width: parent.width }
        Repeater {
            model: parent.rows
            BaseSettingItem {
                required property var modelData
                width: parent ? parent.width : 0
                cubit: sectionColumn.cubit
                title: modelData.title
                description: modelData.description
                columns: modelData.keys
                trailing: modelData.delay ? delayComponent : null
                trailingWidth: sectionColumn.trailingWidth
                id: settingRow
                readonly property string rowDelayKey: modelData.delay ? modelData.delay : ""
                readonly property bool rowDaysOnly: modelData.daysOnly === true
                Component {
                    id: delayComponent
                    DelayPicker { cubit: sectionColumn.cubit; key: settingRow.rowDelayKey; daysOnly: settingRow.rowDaysOnly }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MyAppBar {
            Layout.fillWidth: true
            title: "Notification Setting"
            bottomLine: true
            Text {
                objectName: "notificationSettingSave"
                readonly property bool enabledNow: root.cubit !== null && root.cubit.canSave
                width: 70; height: 44
                verticalAlignment: Text.AlignVCenter
                text: "Save"
                color: enabledNow ? Theme.accentStrong : Theme.textDisabled
                font: AppTextStyles.poppinsW600(16)
                Accessible.name: text
                TapHandler { enabled: parent.enabledNow; onTapped: root.cubit.save() }
            }
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: body.implicitHeight + 40
            clip: true
            Column {
                id: body
                x: (parent.width - width) / 2; y: 16
                width: FormWidth.of(parent.width - 32)
                spacing: 20
                Section {
                    cubit: root.cubit
                    title: "Sent to Customers"
                    columns: ["Email", "Text Message"]
                    rows: [
                        { title: "Confirm Booking", description: "Send a confirm to customers when they book appointment successfully.", keys: ["isSendConfirmationEmail", "isSendConfirmationSMS"] },
                        { title: "Reschedule Booking", description: "Send a notification to customers when they reschedule appointment.", keys: ["isSendRescheduleEmail", "isSendRescheduleSMS"] },
                        { title: "Cancel Booking", description: "Send a notification to customers when they cancel appointment.", keys: ["isSendCancellationEmail", "isSendCancellationSMS"] },
                        { title: "Reminder Booking", description: "Send message to remind customers of upcoming appointments. Max 36 hours before appointment time.", keys: ["isSendReminderEmail", "isSendReminderSMS"], delay: "sendRemindAfter" },
                        { title: "Ask Review", description: "Send message to the customers after their appointment completed.", keys: ["isSendReviewEmail", "isSendReviewSMS"], delay: "sendReviewAfter" },
                        { title: "BirthDay", description: "Choose the day will send birthday wishes for your customers.", keys: ["isSendBirthDayWishesEmail", "isSendBirthDayWishesSMS"], delay: "sendBirthDayWishesAfter", daysOnly: true }
                    ]
                }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                Section {
                    cubit: root.cubit
                    title: "Sent to Staff"
                    columns: ["Email", "Text Message", "In App"]
                    rows: [
                        { title: "New Booking", description: "Notification when customers booked appointment.", keys: ["isSendProviderConfirmationEmail", "isSendProviderConfirmationSMS", "isSendProviderConfirmationInApp"] },
                        { title: "Reschedule", description: "Notification when customers reschedule their appointment.", keys: ["isSendProviderRescheduleEmail", "isSendProviderRescheduleSMS", "isSendProviderRescheduleInApp"] },
                        { title: "Cancel", description: "Notification when customers canceled their appointment.", keys: ["isSendProviderCancellationEmail", "isSendProviderCancellationSMS", "isSendProviderCancellationInApp"] }
                    ]
                }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                Section {
                    cubit: root.cubit
                    title: "Sent to Staff"
                    columns: ["Email", "Text Message", "In App"]
                    extra: PhoneField { label: "Sent to phone number"; cubit: root.cubit; which: "owner" }
                    rows: [
                        { title: "New Booking", description: "Notification when customers booked appointment.", keys: ["isSendShopConfirmationEmail", "isSendShopConfirmationSMS", "isSendShopConfirmationInApp"] },
                        { title: "Reschedule", description: "Notification when customers reschedule their appointment.", keys: ["isSendShopRescheduleEmail", "isSendShopRescheduleSMS", "isSendShopRescheduleInApp"] },
                        { title: "Cancel", description: "Notification when customers canceled their appointment.", keys: ["isSendShopCancellationEmail", "isSendShopCancellationSMS", "isSendShopCancellationInApp"] }
                    ]
                }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                Row {
                    spacing: 12
                    Text { text: "Enable phone number"; font: AppTextStyles.poppinsW600(15) }
                    AppCheckbox {
                        objectName: "setting_isSendWithQuillmere"
                        boxShape: "square"
                        value: root.cubit && root.cubit.revision >= 0 ? root.cubit.flag("isSendWithQuillmere") : false
                        onChanged: (value) => root.cubit.setFlag("isSendWithQuillmere", value)
                    }
                }
                PhoneField { width: parent.width; label: "Send from"; cubit: root.cubit; which: "second" }
            }
        }
    }
}
