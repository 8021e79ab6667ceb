import QtQuick

// The page of a route name that has no page of its own.
Item {
    objectName: "emptyPage"
    property var route
}
