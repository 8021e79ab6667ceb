import QtQuick

// The tab page of the main shell; its screen fills it in.
Item {
    objectName: "CustomerListScreen"
}
