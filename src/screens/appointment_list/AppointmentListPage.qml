import QtQuick
import QtQuick.Window
import Plumeo

// The calendar tab: header and strip over the calendar's content, and on a tablet the
// side panel at the right. Its state holders live as long as this page.
Item {
    id: page
    objectName: "AppointmentListPage"
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)
    onTabletChanged: scope.onLayoutChanged()
    // The side panel takes its width only while it shows something.
    readonly property bool panelShown: tablet && scope.panel.shown
    // Escape presses the side panel's close control (or what its page closes first).
    function handleEscape() {
        return page.panelShown && panelPage.item !== null && EscapeKey.pressClose(panelPage.item)
    }

    CalendarTabScope { id: scope }

    Item {
        id: calendar
        width: page.width - (page.panelShown ? 351 : 0)
        height: page.height

        CalendarHeader {
            id: header
            width: parent.width
            header: scope.header
        }

        Item {
            id: content
            objectName: "calendarContent"
            y: header.height
            width: parent.width
            height: parent.height - header.height

            AppLoading {
                anchors.centerIn: parent
                visible: scope.content === "loading"
            }
            NoAppointments {
                anchors.fill: parent
                visible: scope.content === "empty"
                    || (scope.content === "grid" && scope.grid.noColumns)
                onChangeSchedules: scope.openBusinessHours()
            }
            TimeslotView2 {
                anchors.fill: parent
                visible: scope.gridShown && !scope.grid.noColumns
                grid: scope.grid
                tabBefore: sidePanel
            }
            // The agenda is handed its controller once: the controller goes after the view.
            Loader {
                id: agendaLoader
                anchors.fill: parent
                readonly property bool shown: scope.content === "agenda" && scope.agenda !== null
                onShownChanged: {
                    if (shown)
                        setSource(Qt.resolvedUrl("AgendaView.qml"), { agenda: scope.agenda })
                    else
                        source = ""
                }
            }
            Loader {
                anchors.fill: parent
                active: scope.content === "staff"
                sourceComponent: StaffThreeDayView { pager: scope.pager; grid: scope.grid }
            }
        }
    }

    // The tablet's side panel: the selection, the booking forms or the checkout.
    Rectangle {
        visible: page.panelShown
        x: calendar.width
        width: 1
        height: page.height
        color: Theme.fillStrong
    }
    Item {
        id: sidePanel
        objectName: "calendarSidePanel"
        visible: page.panelShown
        x: calendar.width + 1
        width: 350
        height: page.height
        FocusHandOver { active: page.panelShown && panelPage.item !== null }
        Loader {
            id: panelPage
            anchors.fill: parent
            function follow() {
                const shown = page.tablet && scope.panel.page !== null
                source = ""
                // The route is an initial property, so that the page has its holder
                // when it completes (the booking form starts its holder then).
                if (shown)
                    setSource(scope.panel.page.pageUrl, { "route": scope.panel.page })
            }
            Component.onCompleted: follow()
            // Each page is a region of its own ("Appointment", "Checkout").
            onLoaded: AccessibleRegion.mark(item, scope.panel.regionName)
            Connections {
                target: scope.panel
                function onPageChanged() { panelPage.follow() }
            }
        }
    }
}
