import QtQuick
import Plumeo

// The times of day in steps of `step` hours, bounded by the shop's booking hours of
// `date`'s weekday. A tap reports the time and closes the popover.
Rectangle {
    id: root
    objectName: "timePopoverView"

    signal changed(int hour, int minute)

    property var request: null
    property real step: 0.25
    property var selected: undefined
    property var date: undefined
    readonly property var entries: PickerRules.timeEntries(root.step, root.date)
    readonly property int selectedIndex: PickerRules.selectedIndex(root.step, root.date, root.selected)
    readonly property real rowHeight: 44

    implicitWidth: 175
    implicitHeight: 300
    color: Theme.surface
    radius: 6
    border.color: Theme.popupBorder
    border.width: 1
    clip: true

    // Taps on the view's empty parts stay here instead of closing it.
    MouseArea { anchors.fill: parent }

    function pick(entry) {
        root.changed(entry.hour, entry.minute)
        const frame = root.parent ? root.parent.parent : null
        const request = root.request ? root.request : (frame ? frame.request : null)
        if (request)
            request.close({ hour: entry.hour, minute: entry.minute })
    }

    ListView {
        id: list
        objectName: "timePopoverList"
        anchors.fill: parent
        anchors.margins: 1
        model: root.entries
        boundsBehavior: Flickable.StopAtBounds
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "timeEntry" + index
            width: list.width
            height: root.rowHeight
            Accessible.role: Accessible.Button
            Accessible.name: modelData.text
            Text {
                anchors.centerIn: parent
                text: modelData.text
                font: AppTextStyles.poppinsW400(15)
                color: Theme.text
            }
            // Takes the press: the closing tap reaches nothing under the popover.
            MouseArea { anchors.fill: parent; onClicked: root.pick(modelData) }
        }

        NumberAnimation {
            id: scrollTo
            target: list
            property: "contentY"
            duration: 200
            easing.type: Easing.InQuad
        }

        Component.onCompleted: {
            if (root.selectedIndex < 0)
                return
            const target = Math.min(root.selectedIndex * root.rowHeight,
                                    Math.max(0, list.contentHeight - list.height))
            scrollTo.to = target
            scrollTo.start()
        }
    }
}
