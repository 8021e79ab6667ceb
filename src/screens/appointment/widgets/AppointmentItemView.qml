import QtQuick
import Plumeo

// One appointment or blocked-time card: in the day grid the strip colour as a band 2 high
// along the top, in the agenda (`inGrid` false) a band 5 wide down the left with rounded
// corners and the provider's name at the right of the service row (of the customer row for
// blocked time); then the body with the service rows, the customer, the note and the time
// row with its chip. A busy day shows hundreds of these, so the card is a few flat items
// placed by hand (no nested layouts). For the keyboard and assistive technology the card is one
// button that reads its texts; the view around it takes the pointer.
Rectangle {
    id: card
    property color stripColor
    property color bodyColor
    property string serviceText
    property string customerText
    property string noteText
    property string timeText
    property string chip
    property bool noShow: false
    property bool blocked: false
    property bool isSelected: false
    // Grid mode: the card's height stands for its duration. Outside it (the agenda's rows)
    // the card names its provider, up to `providerMaxWidth` wide.
    property bool inGrid: true
    property string providerText
    property real providerMaxWidth: 100
    signal tapped()

    readonly property real textLeft: inGrid ? 8 : 13
    readonly property real textTop: inGrid ? 6 : 4
    readonly property real textWidth: Math.max(0, width - textLeft - 2)
    readonly property bool providerShown: !inGrid && providerText.length > 0
    // What the card shows, from its own texts: bindings read these rather than the items'
    // `visible`, which also follows the view around the card (a hidden grid would otherwise
    // lay every card out again).
    readonly property bool serviceShown: !blocked && serviceText.length > 0
    readonly property bool timeShown: timeText.length > 0
    readonly property bool chipShown: chip.length > 0 && timeShown
    readonly property bool noteShown: noteText.length > 0 && note.height >= 10
    // A label chip that leaves the times no room beside it takes the row above them.
    readonly property bool chipAbove: chipShown
                                      && time.implicitWidth + 4 + chipBox.width > textWidth

    readonly property string accessibleText: [blocked ? "" : serviceText,
                                              providerShown ? providerText : "", customerText,
                                              timeText, chip, noShow ? "No show" : ""]
                                             .filter(part => part.length > 0).join(", ")
    // What assistive technology reads for the card; its texts unless the view says more.
    property string accessibleName: accessibleText
    // The keyboard is on the card.
    readonly property bool keyboardFocused: cardTap.activeFocus

    color: stripColor
    clip: true
    radius: inGrid ? 0 : 3
    // In the grid the selection border is the body's (the band stays a clean line).
    border.width: !inGrid && isSelected ? 1 : 0
    border.color: Theme.outline

    Rectangle {
        readonly property real inset: card.border.width
        x: card.inGrid ? 0 : 5
        y: card.inGrid ? 2 : inset
        width: Math.max(0, card.width - x - inset)
        height: Math.max(0, card.height - y - inset)
        radius: card.radius
        color: card.bodyColor
        border.width: card.inGrid && card.isSelected ? 1 : 0
        border.color: Theme.outline
    }
    // One service row per line of serviceText, each led by a dot 4 across and a gap of 4.
    Repeater {
        model: card.serviceShown ? service.lineCount : 0
        Rectangle {
            required property int index
            x: card.textLeft
            // Centred on the upper-case letters of its row.
            y: service.y + index * service.rowHeight + (card.inGrid ? 4.5 : 6.5)
            width: 4
            height: 4
            radius: 2
            color: Theme.textHeading
        }
    }
    Text {
        id: service
        // In the grid a 30-minute card (50 high) holds the service, the customer and the
        // time rows whole.
        readonly property real rowHeight: card.inGrid ? 14 : 17
        x: card.textLeft + 8
        y: card.textTop
        width: Math.max(0, card.textWidth - 8 - (card.providerShown && !card.blocked ? provider.width + 8 : 0))
        visible: card.serviceShown
        text: card.serviceText
        font.pixelSize: 12
        font.weight: Font.Medium
        font.strikeout: card.noShow
        color: Theme.textHeading
        lineHeightMode: Text.FixedHeight
        lineHeight: rowHeight
        // An agenda row is as high as all its service rows; in the grid the rows that fit.
        height: card.inGrid ? Math.max(1, lineCount) * rowHeight : implicitHeight
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
    Text {
        id: customer
        x: card.textLeft
        y: card.serviceShown ? service.y + service.height + 1 : card.textTop
        // Narrower where the label chip stands at its end.
        width: Math.max(0, card.textWidth - (card.providerShown && card.blocked ? provider.width + 8 : 0)
                           - (card.chipAbove && chipBox.y < y + height ? chipBox.width + 4 : 0))
        text: card.customerText
        font.pixelSize: 12
        font.strikeout: card.noShow
        color: card.blocked ? Theme.textHeading : Theme.textMuted
        height: card.inGrid ? 15 : implicitHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
    // The provider's name, right-aligned beside the service row (the customer row for
    // blocked time), followed by a gap of 4; the agenda's rows only.
    Text {
        id: provider
        objectName: "cardProvider"
        visible: card.providerShown
        x: card.width - width - card.border.width - 4
        y: card.blocked ? customer.y : service.y
        width: Math.min(implicitWidth, card.providerMaxWidth)
        height: card.blocked ? customer.height : service.rowHeight
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
        text: card.providerShown ? card.providerText : ""
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Medium
        font.strikeout: card.noShow
        color: Theme.textHeading
        elide: Text.ElideRight
    }
    Text {
        id: note
        x: card.textLeft
        y: customer.y + customer.height + 1
        width: card.textWidth
        // In the grid the note keeps to the space above the time row (and the chip).
        readonly property real room: (card.chipAbove ? chipBox.y : card.timeShown ? time.y : card.height) - y
        height: card.inGrid ? Math.max(0, Math.min(implicitHeight, room)) : implicitHeight
        clip: card.inGrid && implicitHeight > room
        visible: card.noteShown
        text: card.noteText
        font.pixelSize: 11
        font.strikeout: card.noShow
        color: Theme.textMuted
        wrapMode: Text.Wrap
    }
    Text {
        id: time
        x: card.textLeft
        // In the grid always whole at the card's foot, the rows above giving way; in the
        // agenda under the rows (the row is as high as its texts).
        y: card.inGrid ? card.height - height - 1
                       : Math.max((card.noteShown ? note.y + note.height : customer.y + customer.height) + 1,
                                  card.height - height - 4)
        width: Math.max(0, card.textWidth - (card.chipShown && !card.chipAbove ? chipBox.width + 4 : 0))
        height: card.inGrid ? 13 : implicitHeight
        verticalAlignment: Text.AlignVCenter
        visible: card.timeShown
        text: card.timeText
        font.pixelSize: 10
        font.strikeout: card.noShow
        color: Theme.textMuted
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
    }
    Rectangle {
        id: chipBox
        visible: card.chipShown
        x: card.width - width - 2
        y: card.chipAbove ? time.y - height - 1 : time.y
        width: chipText.implicitWidth + 12
        height: chipText.implicitHeight + 4
        color: Theme.surface
        Text {
            id: chipText
            anchors.centerIn: parent
            text: card.chip
            font.pixelSize: 10
        }
    }
    TapTarget {
        id: cardTap
        name: card.accessibleName
        description: card.noteText
        ringRadius: 0
        handlesPointer: false
        onTapped: card.tapped()
    }
    // The focus ring inside the edges: a card clips what lies outside them.
    Rectangle {
        objectName: "cardFocusRing"
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: Theme.accentStrong
        visible: cardTap.keyboardFocused
    }
}
