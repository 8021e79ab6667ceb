import QtQuick
import Plumeo

// Long text folded behind a link: by characters (length mode) or by lines (line mode).
// The link flips between folded and whole.
Item {
    id: root
    objectName: "appReadMoreText"

    enum TrimMode { Length, Line }

    property string text: ""
    property string trimCollapsedText: "...more"
    property string trimExpandedText: "\tless"
    property int trimLength: 240
    property int trimLines: 2
    property int trimMode: AppReadMoreText.TrimMode.Length
    property font font: AppTextStyles.poppinsW400(14)
    property color color: Theme.text
    property font linkFont: AppTextStyles.poppinsW500(14)
    property color linkColor: Theme.accentStrong
    property bool collapsed: true

    readonly property var cut: ReadMoreLayout.layout(text, collapsed,
                                                     trimMode === AppReadMoreText.TrimMode.Line,
                                                     trimLength, trimLines, font, linkFont,
                                                     trimCollapsedText, trimExpandedText, width)
    readonly property string shownText: cut.text
    readonly property string linkText: cut.link

    implicitWidth: 300
    implicitHeight: Math.max(body.height, link.visible ? link.y + link.height : 0)
    clip: true

    TextEdit {
        id: body
        objectName: "readMoreBody"
        width: root.width
        readOnly: true
        selectByMouse: false
        activeFocusOnPress: false
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        font: root.font
        color: root.color
        text: root.shownText
    }

    // The link follows the end of the text, on a new line when it does not fit there.
    readonly property rect endRect: body.positionToRectangle(body.length)
    readonly property bool linkFits: endRect.x + link.width <= root.width

    Text {
        id: link
        objectName: "readMoreLink"
        visible: root.linkText.length > 0
        x: root.linkFits ? root.endRect.x : 0
        y: root.linkFits ? root.endRect.y + (root.endRect.height - height) : root.endRect.y + root.endRect.height
        text: root.linkText
        textFormat: Text.PlainText
        font: root.linkFont
        color: root.linkColor

        Accessible.ignored: true
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapTarget {
            role: Accessible.Link
            name: link.text
            ringRadius: 4
            onTapped: root.collapsed = !root.collapsed
        }
    }
}
