import QtQuick
import Plumeo

// One row of the customer list: avatar, name and phone with the search text highlighted.
// The row is its own tap area; the avatar and the separator are one painted item and each
// line is one painted text, which keeps a long list cheap to scroll.
MouseArea {
    id: row
    required property int index
    required property string name
    required property string phone
    property string query: ""
    signal tapped(int row)

    objectName: "customerRow" + index
    height: 68
    Accessible.name: name
    Accessible.role: Accessible.Button
    onClicked: row.tapped(row.index)

    // The pressed shade.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: 0.06
        visible: row.pressed
    }

    // The avatar, and the separator from under the texts to the right edge.
    RowAvatarDecoration {
        x: 16
        y: 14
        width: Math.max(0, row.width - 16)
        height: row.height - 14
        discSize: 40
        discColor: Theme.fieldFill
        asset: "assets/icons/ic_person.svg"
        iconSize: 22
        ruleColor: Theme.fieldFill
        ruleStart: 52
    }

    // Name and phone, centred together; each line is clipped at the right margin.
    HighlightLabel {
        id: nameLine
        objectName: "customerRowName"
        x: 68
        y: Math.floor((row.height - height - 2 - phoneLine.height) / 2)
        width: Math.max(0, row.width - 84)
        height: implicitHeight
        text: row.name
        query: row.query
        fontSize: 15
    }
    HighlightLabel {
        id: phoneLine
        objectName: "customerRowPhone"
        x: 68
        y: nameLine.y + nameLine.height + 2
        width: nameLine.width
        height: implicitHeight
        text: row.phone
        query: row.query
        phone: true
        fontSize: 13
        color: Theme.textSubtle
    }
}
