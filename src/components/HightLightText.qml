import QtQuick
import Plumeo

// A text with every occurrence of the search query in blue at 14 px. With the phone flag,
// a digits-only query is matched in the shape of a formatted phone number. One text item:
// plain text when nothing matches, rich text (built in C++) when something does.
Item {
    id: root
    objectName: "hightLightText"

    property string text: ""
    property string query: ""
    property real fontSize: 14
    property color color: "black"
    property bool phone: false

    // Non-empty when a stretch is highlighted; with a query the plain parts are black.
    readonly property string markup: HighlightSplitter.markup(text, query, phone, "#000000")

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    width: implicitWidth
    height: implicitHeight

    Text {
        id: label
        objectName: "hightLightLabel"
        text: root.markup.length > 0 ? root.markup : root.text
        textFormat: root.markup.length > 0 ? Text.RichText : Text.PlainText
        font: AppTextStyles.poppinsW400(root.fontSize)
        color: root.query.length === 0 ? root.color : "black"
    }
}
