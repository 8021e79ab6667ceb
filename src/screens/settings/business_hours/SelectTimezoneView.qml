import QtQuick
import Plumeo

// The zone sheet: a search over the zones' names and the list; a tap chooses and closes.
// It lies over the whole window: a tap above the sheet is a tap on the barrier. The sheet
// spans the width along the bottom, its content in the forms' centred column.
Item {
    id: root
    objectName: "selectTimezoneLayer"

    property DialogRequest request: null
    property BookingHourCubit cubit: null

    MouseArea {
        anchors.fill: parent
        onClicked: if (root.request) root.request.barrierTapped()
    }

    Rectangle {
        id: sheet
        objectName: "selectTimezoneView"
        anchors.bottom: parent.bottom
        // Only the top corners are round: the lower ones lie below the window's edge.
        anchors.bottomMargin: -radius
        width: parent.width
        height: parent.height * 0.85 + radius
        radius: 16
        color: Theme.surface

        // Taps on the sheet's empty parts stay here.
        MouseArea { anchors.fill: parent }
    }

    // Where the sheet's content lies.
    Item {
        id: content
        anchors.top: sheet.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width)
    }

    Item {
        id: header
        anchors.top: content.top
        x: content.x
        width: content.width
        height: 56
        Item {
            objectName: "timezoneSheetBack"
            width: 48
            height: 48
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Button
            Accessible.name: "Back"
            AppImage {
                anchors.centerIn: parent
                asset: "assets/icons/ic_chevron_left.svg"
                imageWidth: 28
                imageHeight: 28
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.request) root.request.close()
            }
        }
        Text {
            anchors.centerIn: parent
            text: "Select a timezone"
            font: AppTextStyles.poppinsW600(17)
            color: Theme.text
        }
    }

    AppSearchTextField {
        id: search
        objectName: "timezoneSearch"
        anchors.top: header.bottom
        anchors.left: content.left
        anchors.right: content.right
        anchors.margins: 16
        anchors.topMargin: 4
        height: 44
        hintText: "Search"
        delay: 0
        border: ({ radius: 8, width: 0, color: "transparent" })
        onTextChanged: if (root.cubit) root.cubit.onSearchText(text)
    }

    ListView {
        id: zones
        objectName: "timezoneList"
        anchors.top: search.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        x: content.x
        width: content.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.cubit ? root.cubit.shownZones : []

        delegate: Item {
            required property var modelData
            objectName: "timezoneRow"
            width: zones.width
            height: 52
            Accessible.role: Accessible.Button
            Accessible.name: modelData.text

            Text {
                anchors.left: parent.left
                anchors.right: mark.left
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: AppTextStyles.poppinsW400(15)
                color: Theme.text
            }
            Rectangle {
                id: mark
                objectName: modelData.selected ? "timezoneSelectedMark" : "timezoneMark"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                radius: 11
                color: modelData.selected ? Theme.accentStrong : Theme.surface
                border.width: modelData.selected ? 0 : 2
                border.color: Theme.outline
                CheckMark {
                    anchors.centerIn: parent
                    visible: modelData.selected
                    size: 16
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: 16
                width: parent.width - 32
                height: 1
                color: Theme.fillLight
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    // The choice rebuilds this row: take what is needed first.
                    const request = root.request
                    const id = modelData.id
                    root.cubit.chooseZone(id)
                    if (request)
                        request.close()
                }
            }
        }
    }

    Text {
        objectName: "timezoneEmpty"
        anchors.centerIn: zones
        visible: zones.count === 0
        text: "Have no timezone"
        font: AppTextStyles.poppinsW400(15)
        color: Theme.textSecondary
    }
}
