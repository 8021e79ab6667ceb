import QtQuick
import QtQuick.Layouts
import Plumeo

// The home screen of a signed-in user: one page per tab, only one shown, with the
// bottom tab bar. Pages change only through the application state, never by swiping.
Item {
    id: shell
    objectName: "mainShell"

    property var route
    readonly property MainShellModel model: route ? route.holder : null
    // The bar shows in portrait and on tablet-sized windows.
    readonly property bool showBottomBar: height >= width || Math.min(width, height) >= 550

    Component.onCompleted: if (model) model.start()

    // Escape goes to the tab on show, where that page has something of its own to close.
    function handleEscape() {
        const loader = tabPages.itemAt(pages.currentIndex)
        const page = loader ? loader.item : null
        return page !== null && typeof page.handleEscape === "function" && page.handleEscape()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StackLayout {
            id: pages
            objectName: "mainShellPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: shell.model ? shell.model.currentIndex : 0
            // In the accessibility tree only the page on show lists what it holds (see
            // ShownPageAccessible); the stack is named after the current tab.
            Accessible.role: Accessible.Pane
            Accessible.name: {
                const tab = shell.model ? shell.model.currentTab : -1
                const entry = shell.model ? shell.model.barItems.find(i => i.tab === tab) : null
                return entry ? entry.name : ""
            }

            Repeater {
                id: tabPages
                model: shell.model ? shell.model.tabs : []

                Loader {
                    id: pageLoader
                    required property int modelData
                    required property int index
                    readonly property bool isCurrent: pages.currentIndex === index
                    property bool wasShown: false
                    objectName: "mainShellPage" + modelData
                    onIsCurrentChanged: if (isCurrent) wasShown = true
                    Component.onCompleted: wasShown = isCurrent
                    // Kept-alive pages stay once shown; the activity page is rebuilt each time.
                    active: isCurrent || (wasShown && shell.model.keepsAlive(modelData))
                    source: shell.model ? shell.model.pageUrl(modelData) : ""
                }
            }
        }

        MyBottomBar {
            objectName: "myBottomBar"
            Layout.fillWidth: true
            visible: shell.showBottomBar
            model: shell.model
        }
    }
}
