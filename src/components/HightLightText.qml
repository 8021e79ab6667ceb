import QtQuick
import Plumeo

// A text with every occurrence of the search query in blue. With the phone flag, a
// digits-only query is matched in the shape of a formatted phone number.
Row {
    id: root
    objectName: "hightLightText"

    property string text: ""
    property string query: ""
    property real fontSize: 14
    property color color: "black"
    property bool phone: false

    readonly property var spans: HighlightSplitter.spans(text, query, phone)

    // Plain and highlighted parts may differ in size: they share one baseline.
    FontMetrics { id: plainMetrics; font: AppTextStyles.poppinsW400(root.fontSize) }
    FontMetrics { id: highlightMetrics; font: AppTextStyles.poppinsW400(14) }
    readonly property real spanBaseline: Math.max(plainMetrics.ascent, highlightMetrics.ascent)

    Repeater {
        model: root.spans
        Text {
            objectName: modelData.highlighted ? "highlightedSpan" : "plainSpan"
            // Blanks at the edges of a span are kept as no-break spaces so they keep
            // their width between the spans.
            text: modelData.display
            y: root.spanBaseline - (modelData.highlighted ? highlightMetrics.ascent : plainMetrics.ascent)
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW400(modelData.highlighted ? 14 : root.fontSize)
            color: modelData.highlighted ? "#1DA1F2" : (root.query.length === 0 ? root.color : "black")
        }
    }
}
