import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// A report page (payroll or daily): the staff field (owners), the range and "Generate",
// then the owner's table or the staff member's breakdown.
Rectangle {
    id: page
    objectName: "PayrollScreen"

    property var route
    readonly property PayrollCubit cubit: route ? route.holder : null
    readonly property bool tablet: width >= 550 && height >= 550

    color: Theme.surface

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: page.cubit ? page.cubit.title : ""
        bottomLine: true
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: Math.min(scroller.width - 32, 800)
            x: (scroller.width - width) / 2
            y: 16
            spacing: 16

            // The staff field (owners only).
            Column {
                visible: page.cubit ? !page.cubit.isStaff : false
                width: column.width
                spacing: 6
                Text {
                    text: "Staff"
                    font: AppTextStyles.poppinsW500(14)
                }
                Rectangle {
                    objectName: "payrollStaffField"
                    width: column.width
                    height: 48
                    radius: 8
                    border.width: 1
                    border.color: Theme.outline
                    Accessible.role: Accessible.Button
                    Accessible.name: "Staff"
                    Flickable {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.right: arrow.left
                        anchors.rightMargin: 8
                        height: parent.height
                        contentWidth: names.implicitWidth
                        flickableDirection: Flickable.HorizontalFlick
                        clip: true
                        interactive: contentWidth > width
                        Row {
                            id: names
                            height: parent.height
                            spacing: 4
                            Text {
                                objectName: "payrollStaffNames"
                                anchors.verticalCenter: parent.verticalCenter
                                text: page.cubit && page.cubit.staffCount > 0 ? page.cubit.staffNames
                                                                              : "Choose staff"
                                textFormat: Text.PlainText
                                color: page.cubit && page.cubit.staffCount > 0 ? Theme.text : Theme.textMuted
                                font: AppTextStyles.poppinsW400(14)
                            }
                            Text {
                                objectName: "payrollStaffOthers"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: page.cubit ? (page.tablet ? page.cubit.othersOnTablet
                                                                   : page.cubit.othersOnPhone)
                                                    : false
                                text: "others"
                                font: AppTextStyles.poppinsW400(14)
                            }
                        }
                    }
                    AppImage {
                        id: arrow
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "assets/icons/ic_chevron_down.svg"
                        imageWidth: 20
                        imageHeight: 20
                    }
                    TapHandler { onTapped: page.cubit.openStaffPicker() }
                }
            }

            // The range and "Generate".
            Row {
                width: column.width
                spacing: 12
                Rectangle {
                    objectName: "payrollRangeField"
                    width: column.width - generate.width - 12
                    height: 48
                    radius: 8
                    border.width: 1
                    border.color: Theme.outline
                    Accessible.role: Accessible.Button
                    Accessible.name: page.cubit ? page.cubit.timeLabel : ""
                    Text {
                        objectName: "payrollRangeLabel"
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.cubit ? page.cubit.timeLabel : ""
                        font: AppTextStyles.poppinsW400(14)
                    }
                    AppImage {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "assets/icons/ic_chevron_down.svg"
                        imageWidth: 20
                        imageHeight: 20
                    }
                    TapHandler { onTapped: page.cubit.openTimePicker() }
                }
                Rectangle {
                    id: generate
                    objectName: "payrollGenerate"
                    width: 120
                    height: 48
                    radius: 8
                    color: Theme.accentStrong
                    Accessible.role: Accessible.Button
                    Accessible.name: "Generate"
                    Text {
                        anchors.centerIn: parent
                        text: "Generate"
                        color: Theme.onAccent
                        font: AppTextStyles.poppinsW600(14)
                    }
                    TapHandler { onTapped: page.cubit.generate() }
                }
            }

            // The owner's table.
            Column {
                objectName: "payrollOwnerTable"
                visible: page.cubit ? !page.cubit.isStaff && page.cubit.hasReport : false
                width: column.width
                ReportRow {
                    width: column.width
                    label: "Name"
                    value: "Total"
                    header: true
                }
                Repeater {
                    model: page.cubit ? page.cubit.ownerRows : []
                    delegate: ReportRow {
                        required property var modelData
                        width: column.width
                        label: modelData.name
                        value: modelData.total
                    }
                }
                ReportRow {
                    objectName: "payrollOwnerTotal"
                    width: column.width
                    label: "Total"
                    value: page.cubit ? page.cubit.totalText : ""
                    bold: true
                }
            }

            // The staff member's breakdown.
            Column {
                objectName: "payrollStaffTable"
                visible: page.cubit ? page.cubit.isStaff && page.cubit.hasReport : false
                width: column.width
                spacing: 16
                Column {
                    width: column.width
                    Repeater {
                        model: page.cubit ? page.cubit.staffRows : []
                        delegate: ReportRow {
                            required property var modelData
                            width: column.width
                            label: modelData.label
                            value: modelData.value
                            header: modelData.style === "header"
                            bold: modelData.style === "bold"
                        }
                    }
                }
                Column {
                    width: column.width
                    Repeater {
                        model: page.cubit ? page.cubit.payoutRows : []
                        delegate: ReportRow {
                            required property var modelData
                            width: column.width
                            label: modelData.label
                            value: modelData.value
                            bold: modelData.style === "bold"
                        }
                    }
                }
            }
        }
    }
}
