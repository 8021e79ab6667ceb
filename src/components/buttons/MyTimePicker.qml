import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The content of the start/end time picker's sheet: the "From"/"To" tabs, the two
// times, a time wheel for the selected tab and "Choose".
Item {
    id: root
    objectName: "myTimePicker"

    property DialogRequest request: null
    property TimePickerState pickerState: null

    implicitWidth: 400
    implicitHeight: 420
    height: implicitHeight

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 30
        anchors.bottomMargin: 30
        radius: 15
        color: Theme.surface

        Column {
            id: top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 15
            spacing: 12

            AppSegmentedControl {
                objectName: "timePickerTabs"
                width: parent.width
                selectedIndex: root.pickerState ? root.pickerState.selectedTab : 0
                onTapped: (index) => root.pickerState.selectedTab = index
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Text {
                    objectName: "timePickerStart"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.pickerState ? root.pickerState.startText : ""
                    font: AppTextStyles.poppinsW500(18)
                    color: root.pickerState && root.pickerState.selectedTab === 0 ? Theme.accentStrong : Theme.textDisabled
                }
                AppImage {
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "assets/icons/ic_long_arrow.svg"
                    imageHeight: 24
                }
                Text {
                    objectName: "timePickerEnd"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.pickerState ? root.pickerState.endText : ""
                    font: AppTextStyles.poppinsW500(18)
                    color: root.pickerState && root.pickerState.selectedTab === 1 ? Theme.accentStrong : Theme.textDisabled
                }
            }
        }

        // Built anew for each tab, standing at that tab's time.
        Loader {
            id: wheel
            objectName: "timePickerWheel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: top.bottom
            anchors.bottom: choose.top
            anchors.margins: 15
            sourceComponent: wheelComponent
            Connections {
                target: root.pickerState
                function onWheelReset() {
                    wheel.active = false
                    wheel.active = true
                }
            }
        }

        AppButton {
            id: choose
            objectName: "timePickerChoose"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 15
            height: 50
            radius: 10
            centered: true
            text: "Choose"
            onTapped: root.pickerState.choose(root.request)
        }
    }

    Component {
        id: wheelComponent
        Item {
            // The band behind the chosen row.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: parent.height / 5
                radius: 8
                color: Theme.fieldFill
            }
            Row {
                id: wheelRow
                anchors.fill: parent
                property bool ready: false

                function turned() {
                    if (ready)
                        root.pickerState.wheelTurned(hours.currentIndex + 1, minutes.currentIndex, meridiem.currentIndex === 1)
                }

                Component.onCompleted: {
                    if (root.pickerState) {
                        hours.currentIndex = root.pickerState.wheelHour - 1
                        minutes.currentIndex = root.pickerState.wheelMinute
                        meridiem.currentIndex = root.pickerState.wheelPm ? 1 : 0
                    }
                    ready = true
                }

                Tumbler {
                    id: hours
                    objectName: "timePickerHours"
                    width: wheelRow.width / 3
                    height: wheelRow.height
                    model: 12
                    visibleItemCount: 5
                    delegate: wheelText
                    onCurrentIndexChanged: wheelRow.turned()
                }
                Tumbler {
                    id: minutes
                    objectName: "timePickerMinutes"
                    width: wheelRow.width / 3
                    height: wheelRow.height
                    model: 60
                    visibleItemCount: 5
                    delegate: wheelText
                    onCurrentIndexChanged: wheelRow.turned()
                }
                Tumbler {
                    id: meridiem
                    objectName: "timePickerMeridiem"
                    width: wheelRow.width / 3
                    height: wheelRow.height
                    model: ["AM", "PM"]
                    wrap: false
                    visibleItemCount: 5
                    delegate: wheelText
                    onCurrentIndexChanged: wheelRow.turned()
                }
            }
        }
    }

    Component {
        id: wheelText
        Text {
            required property var modelData
            required property int index
            readonly property Tumbler tumbler: Tumbler.tumbler
            text: typeof modelData === "string" ? modelData
                  : (tumbler && tumbler.count === 12 ? String(modelData + 1)
                                                      : String(modelData).padStart(2, "0"))
            font: AppTextStyles.poppinsW400(20)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
        }
    }
}
