import QtQuick
import Plumeo

// The daily report: the payroll page under its own title (the holder gives it).
PayrollScreen {
    objectName: "DailyScreen"
}
