import QtQuick
import Plumeo

// The range picker: eight range types, the custom dates, and "Save".
Rectangle {
    id: page
    objectName: "SelectTimePage"

    property var route
    readonly property SelectTimePageModel model: route ? route.holder : null

    color: Theme.surface

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Select time"
        bottomLine: true

        Item {
            objectName: "selectTimeSave"
            width: saveLabel.implicitWidth + 32
            height: 56
            Accessible.role: Accessible.Button
            Accessible.name: "Save"
            Text {
                id: saveLabel
                anchors.centerIn: parent
                text: "Save"
                font: AppTextStyles.poppinsW600(16)
                color: Theme.accentStrong
            }
            TapHandler { onTapped: page.model.save() }
        }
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
            width: Math.min(scroller.width - 32, 600)
            x: (scroller.width - width) / 2
            y: 16
            spacing: 8

            Repeater {
                model: page.model ? page.model.labels : []
                delegate: Item {
                    required property string modelData
                    required property int index
                    objectName: "selectTimeType" + index
                    width: column.width
                    height: 40
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        font: page.model && page.model.selectedIndex === index
                              ? AppTextStyles.poppinsW700(16) : AppTextStyles.poppinsW400(16)
                    }
                    TapHandler { onTapped: page.model.select(index) }
                }
            }

            Row {
                visible: page.model ? page.model.isCustom : false
                spacing: 50
                Repeater {
                    model: [
                        { name: "selectTimeStart", caption: "Start date", start: true },
                        { name: "selectTimeEnd", caption: "End date", start: false }
                    ]
                    delegate: Column {
                        required property var modelData
                        objectName: modelData.name
                        spacing: 4
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.caption
                        Text {
                            text: modelData.caption
                            font: AppTextStyles.poppinsW400(12)
                            color: Theme.textMuted
                        }
                        Text {
                            objectName: modelData.name + "Text"
                            text: page.model ? (modelData.start ? page.model.startText
                                                                : page.model.endText) : ""
                            font: AppTextStyles.poppinsW500(14)
                        }
                        TapHandler {
                            onTapped: modelData.start ? page.model.openStartPicker()
                                                      : page.model.openEndPicker()
                        }
                    }
                }
            }
        }
    }
}
