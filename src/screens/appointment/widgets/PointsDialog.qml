import QtQuick
import Plumeo

// "Reward" or "Redeem" over the keypad; Done sends the change.
Column {
    id: root
    objectName: "pointsDialog"

    property var request: null
    property string customerId: ""
    property int points: 0

    spacing: 16

    PointsDialogModel {
        id: model
        customerId: root.customerId
        points: root.points
    }

    AppSegmentedControl {
        objectName: "pointsSegments"
        width: parent.width
        segments: ({ 0: "Reward", 1: "Redeem" })
        selectedIndex: model.segment
        selectedColor: Theme.accentStrong
        selectedTextColor: Theme.onAccent
        onTapped: (index) => model.segment = index
    }

    // Built anew for each segment, so a switch empties the amount.
    Loader {
        id: keypadLoader
        width: parent.width
        sourceComponent: keypadComponent
        Connections {
            target: model
            function onChanged() {
                keypadLoader.active = false
                keypadLoader.active = true
            }
        }
    }

    Component {
        id: keypadComponent
        KeyboardPointView {
            objectName: "pointsKeypad"
            width: keypadLoader.width
            // Three keys and a double key in a row, each with its 10 of margin, keep
            // inside the page (the History page lies beside it).
            widthButton: Math.min(DeviceClass.isTabletSize(Window.width, Window.height) ? 60 : 40,
                                  (keypadLoader.width - 40) / 5)
            isShowInput: true
            handlesCancel: true
            onDone: (value) => model.done(value, root.request)
            onCancel: if (root.request) root.request.close()
        }
    }
}
