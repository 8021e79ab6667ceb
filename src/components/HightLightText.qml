import QtQuick
import Plumeo

// A text with every occurrence of the search query in blue at 14 px. With the phone flag,
// a digits-only query is matched in the shape of a formatted phone number. Sized to its
// text unless given a width; a narrower width clips the text.
Item {
    id: root
    objectName: "hightLightText"

    property alias text: label.text
    property alias query: label.query
    property alias fontSize: label.fontSize
    property alias color: label.color
    property alias phone: label.phone
    // The shown stretches, [{text, highlighted}], and whether any is highlighted.
    readonly property alias spans: label.spans
    readonly property alias highlighted: label.highlighted

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    width: implicitWidth
    height: implicitHeight

    HighlightLabel {
        id: label
        objectName: "hightLightLabel"
        width: root.width
        height: root.height
    }
}
