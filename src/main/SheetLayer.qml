import QtQuick
import Plumeo

// The navigator's bottom sheet: a transparent layer whose tap hides the keyboard and
// closes the sheet, and above it the page on a sheet with rounded top corners that can
// be dragged between half and the full height. While a sheet shows, Tab and Shift+Tab
// go round its controls only.
FocusScope {
    id: layer
    objectName: "sheetLayer"

    property AppNavigator navigator
    readonly property var sheet: navigator ? navigator.sheet : null
    visible: sheet !== null
    onSheetChanged: if (sheet !== null) forceActiveFocus()
    FocusTrap { active: layer.sheet !== null }

    // Escape presses the sheet's close control, or does what a tap beside it does.
    function handleEscape() {
        if (layer.sheet === null)
            return false
        if (!EscapeKey.pressClose(sheetPage.item))
            layer.navigator.closeSheet()
        return true
    }

    // The modal barrier dims what lies under the sheet.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrimSheet
    }

    MouseArea {
        objectName: "sheetBarrier"
        anchors.fill: parent
        onClicked: {
            // Taking the focus hides the keyboard of a field on the sheet.
            layer.forceActiveFocus()
            layer.navigator.closeSheet()
        }
    }

    Rectangle {
        id: panel
        objectName: "sheetPanel"
        width: parent.width
        radius: 12
        color: Theme.surface
        clip: true
        // The starting height; a drag moves the top edge within half and full height.
        property real fraction: layer.navigator ? layer.navigator.sheetHeightFraction : 1
        height: parent.height * fraction + radius
        y: parent.height - parent.height * fraction

        FocusHandOver { active: sheetPage.item !== null }

        DragHandler {
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            property real startFraction: 1
            onActiveChanged: if (active) startFraction = panel.fraction
            onTranslationChanged: panel.fraction = Math.max(0.5, Math.min(1, startFraction - translation.y / layer.height))
        }

        // The rounded top band is the sheet's own: a page drawn over it would square
        // its corners (items clip to rectangles), so the page starts under it.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (panel.radius - height) / 2
            width: 36
            height: 4
            radius: 2
            color: Theme.border
        }

        Loader {
            id: sheetPage
            objectName: "sheetPage"
            // The sheet spans the window; its page keeps to the forms' centred column.
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: FormWidth.of(parent.width)
            anchors.topMargin: panel.radius
            anchors.bottomMargin: panel.radius
            // The page has its route before it completes: pages start their holder then.
            function follow() {
                source = ""
                if (layer.sheet)
                    setSource(layer.sheet.pageUrl, { route: layer.sheet })
            }
            Component.onCompleted: follow()
            Connections {
                target: layer
                function onSheetChanged() { sheetPage.follow() }
            }
        }
    }

    Connections {
        target: layer.navigator
        function onSheetChanged() {
            panel.fraction = layer.navigator.sheetHeightFraction
        }
    }
}
