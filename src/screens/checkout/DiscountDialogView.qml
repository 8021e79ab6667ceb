import QtQuick
import QtQuick.Layouts
import Plumeo

// "Add Discount": a percentage or an amount typed on the keypad or chosen from the chips.
// Closes with {type, value} on "Done"; "Cancel" or a tap outside closes without a result.
Rectangle {
    id: root
    objectName: "discountDialog"

    property var request: null
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    DiscountDialogModel { id: dialog }

    width: tablet ? 600 : 275
    implicitWidth: width
    implicitHeight: column.implicitHeight + 48
    height: implicitHeight
    radius: 12
    color: Theme.surface

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 24
        width: 275

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Add Discount"
            font: AppTextStyles.poppinsW500(20)
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        // A percentage or an amount: a tab list of two.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.role: Accessible.PageTabList
            Accessible.name: "Discount type"
            Repeater {
                model: ["%", "$"]
                Rectangle {
                    required property string modelData
                    required property int index
                    objectName: "discountMode_" + modelData
                    width: 275 / 2
                    height: 36
                    color: dialog.mode === index ? Theme.accentStrong : Theme.surface
                    border.color: Theme.accentStrong
                    Text {
                        anchors.centerIn: parent
                        text: modelData
                        font: AppTextStyles.poppinsW500(16)
                        color: dialog.mode === index ? Theme.onAccent : Theme.textMuted
                    }
                    TapTarget {
                        role: Accessible.PageTab
                        name: modelData
                        selected: dialog.mode === index
                        ringRadius: 0
                        onTapped: dialog.switchMode(index)
                    }
                }
            }
        }
        KeyboardPointView {
            width: 275
            widthButton: 40
            isShowInput: true
            controller: dialog.controller
            formatter: dialog.formatter
            handlesCancel: true
            onCancel: if (root.request) root.request.close()
            onDoneText: if (root.request) root.request.close(dialog.result())
            inputBuilder: Component {
                Row {
                    width: 230
                    height: 30
                    spacing: 8
                    Repeater {
                        model: [5, 10, 15, 20]
                        Rectangle {
                            required property int modelData
                            objectName: "discountChip_" + modelData
                            width: (230 - 24) / 4
                            height: 30
                            radius: 5
                            border.color: Theme.accentStrong
                            Text {
                                anchors.centerIn: parent
                                text: modelData + dialog.sign
                                font: AppTextStyles.poppinsW500(13)
                                color: Theme.accentStrong
                            }
                            TapTarget {
                                name: modelData + dialog.sign
                                onTapped: dialog.chip(modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
