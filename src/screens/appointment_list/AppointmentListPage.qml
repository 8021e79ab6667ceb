import QtQuick
import Plumeo

// The calendar tab: its state holders live as long as this page.
Item {
    id: page
    objectName: "AppointmentListPage"

    CalendarTabScope { id: scope }

    TimeslotView2 {
        anchors.fill: parent
        visible: !scope.initializing && !scope.grid.noColumns
        grid: scope.grid
    }

    NoAppointments {
        anchors.fill: parent
        visible: !scope.initializing && scope.grid.noColumns
    }

    Text {
        anchors.centerIn: parent
        visible: scope.initializing
        text: "Loading…"
        color: "#878787"
    }
}
