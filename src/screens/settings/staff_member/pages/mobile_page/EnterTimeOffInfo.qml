import QtQuick
import Plumeo

// The page of "/enterTimeOff": a time off's title and its first and last day, each with
// an inline calendar (one open at a time). A stored entry is read-only until "Edit".
Rectangle {
    id: page
    objectName: "enterTimeOffInfo"
    color: Theme.fillLight

    property var route
    readonly property EnterTimeOffCubit cubit: route ? route.holder : null
    readonly property bool readOnly: cubit !== null && cubit.hasRecord && cubit.viewOnly

    MouseArea {
        anchors.fill: parent
        onClicked: { Qt.inputMethod.hide(); page.forceActiveFocus() }
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        titleComponent: Text {
            text: page.cubit && page.cubit.hasRecord ? "Edit time off" : "Time off"
            font: AppTextStyles.poppinsW600(18)
            color: Theme.textHeading
        }
        Item {
            objectName: "enterTimeOffMore"
            visible: page.readOnly
            width: visible ? 48 : 0
            height: 56
            Accessible.role: Accessible.Button
            Accessible.name: "More"
            AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_dots_vertical.svg"; imageWidth: 20; imageHeight: 20; tint: Theme.textHeading }
            MouseArea { anchors.fill: parent; onClicked: page.cubit.morePressed() }
        }
        Text {
            objectName: "enterTimeOffSave"
            visible: !page.readOnly
            text: page.cubit && page.cubit.hasRecord ? "Save" : "Create"
            rightPadding: 16
            leftPadding: 12
            height: 56
            verticalAlignment: Text.AlignVCenter
            font: AppTextStyles.poppinsW600(16)
            color: page.cubit && page.cubit.haveChange ? Theme.accentStrong : Theme.textDisabled
            Accessible.role: Accessible.Button
            Accessible.name: text
            MouseArea {
                anchors.fill: parent
                enabled: page.cubit !== null && page.cubit.haveChange
                onClicked: page.cubit.modifyTimeOff()
            }
        }
    }

    Rectangle {
        id: panel
        anchors.top: bar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: 20
        width: FormWidth.of(parent.width - 40)
        // It ends 20 below the end picker, and scrolls once that no longer fits.
        height: Math.min(body.implicitHeight + 30, parent.height - bar.height - 40)
        radius: 10
        color: Theme.surface

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.topMargin: 15
            anchors.bottomMargin: 15
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            enabled: !page.readOnly

            MouseArea {
                width: parent.width
                height: Math.max(body.implicitHeight, parent.height)
                onClicked: { Qt.inputMethod.hide(); page.cubit.closePickers() }
            }

            Column {
                id: body
                width: parent.width
                Text { text: "Title"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
                Item { width: 1; height: 8 }
                Rectangle {
                    width: parent.width
                    height: 44
                    radius: 5
                    border.color: Theme.outline
                    // A stored entry shown read-only has a greyed field until "Edit".
                    color: page.readOnly ? Theme.fillLight : Theme.surface
                    TextInput {
                        id: titleField
                        objectName: "enterTimeOffTitle"
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        font: AppTextStyles.poppinsW400(14)
                        color: page.readOnly ? Theme.textMuted : Theme.textHeading
                        text: page.cubit ? page.cubit.title : ""
                        onTextEdited: page.cubit.title = text
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: titleField.text.length === 0
                            text: "Enter a title"
                            font: AppTextStyles.poppinsW400(14)
                            color: Theme.textMuted
                        }
                    }
                }
                Item { width: 1; height: 30 }
                Text { text: "All day"; font: AppTextStyles.poppinsW600(14); color: Theme.textHeading }

                Repeater {
                    model: [0, 1]
                    Column {
                        id: picker
                        required property int modelData
                        readonly property bool isOpen: page.cubit !== null && page.cubit.openPicker === modelData
                        width: body.width
                        topPadding: 20
                        Item {
                            objectName: modelData === 0 ? "enterTimeOffStartHeader" : "enterTimeOffEndHeader"
                            width: parent.width
                            height: headerColumn.implicitHeight
                            Column {
                                id: headerColumn
                                Text {
                                    text: picker.modelData === 0 ? "Start date" : "End date"
                                    font: picker.isOpen ? AppTextStyles.poppinsW600(12) : AppTextStyles.poppinsW400(12)
                                    color: picker.isOpen ? Theme.accentStrong : Theme.textMuted
                                }
                                Text {
                                    objectName: picker.modelData === 0 ? "enterTimeOffStartText" : "enterTimeOffEndText"
                                    text: page.cubit ? (picker.modelData === 0 ? page.cubit.startText : page.cubit.endText) : ""
                                    font: AppTextStyles.poppinsW400(14)
                                    color: Theme.textHeading
                                }
                            }
                            // The chevron says the day can be picked; a read-only entry has none.
                            AppImage {
                                visible: !page.readOnly
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                asset: "assets/icons/ic_chevron_down.svg"
                                imageWidth: 20
                                imageHeight: 20
                                tint: picker.isOpen ? Theme.accentStrong : Theme.textMuted
                                rotation: picker.isOpen ? 180 : 0
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: { Qt.inputMethod.hide(); page.cubit.tapPicker(picker.modelData) }
                            }
                        }
                        Loader {
                            active: picker.isOpen
                            visible: active
                            width: parent.width
                            height: active ? 360 : 0
                            sourceComponent: CalendarPopoverView {
                                objectName: picker.modelData === 0 ? "enterTimeOffStartCalendar" : "enterTimeOffEndCalendar"
                                border.width: 0
                                date: picker.modelData === 0 ? page.cubit.start : page.cubit.end
                                firstDay: picker.modelData === 0 ? undefined : page.cubit.start
                                onChanged: (d) => {
                                    if (picker.modelData === 0)
                                        page.cubit.onChangeStartDate(d)
                                    else
                                        page.cubit.onChangeEndDate(d)
                                    page.cubit.closePickers()
                                }
                            }
                        }
                    }
                }
                Item { width: 1; height: 20 }
            }
        }
    }
}
