import QtQuick

// A section of the record whose page comes with its own screen family.
Item {
    property var staff
}
