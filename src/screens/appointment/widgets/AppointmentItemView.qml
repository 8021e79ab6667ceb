import QtQuick
import Plumeo

// One appointment or blocked-time card: the strip colour as a band 2 high along the top,
// the body under it with the service rows, the customer, the note and the time row with
// its chip. A busy day shows hundreds of these, so the card is a few flat items placed by
// hand (no nested layouts). For the keyboard and assistive technology the card is one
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
    signal tapped()

    readonly property real textWidth: Math.max(0, width - 10)

    readonly property string accessibleText: [blocked ? "" : serviceText, customerText, timeText,
                                              chip, noShow ? "No show" : ""]
                                             .filter(part => part.length > 0).join(", ")
    // What assistive technology reads for the card; its texts unless the view says more.
    property string accessibleName: accessibleText
    // The keyboard is on the card.
    readonly property bool keyboardFocused: cardTap.activeFocus

    color: stripColor
    clip: true

    Rectangle {
        y: 2
        width: card.width
        height: Math.max(0, card.height - 2)
        color: card.bodyColor
        border.width: card.isSelected ? 1 : 0
        border.color: Theme.outline
    }
    // One service row per line of serviceText, each led by a dot 4 across and a gap of 4.
    Repeater {
        model: service.visible ? service.lineCount : 0
        Rectangle {
            required property int index
            x: 8
            y: service.y + index * service.rowHeight + (service.rowHeight - 4) / 2
            width: 4
            height: 4
            radius: 2
            color: Theme.textHeading
        }
    }
    Text {
        id: service
        readonly property real rowHeight: 17
        x: 16
        y: 6
        width: Math.max(0, card.textWidth - 8)
        visible: !card.blocked && text.length > 0
        text: card.serviceText
        font.pixelSize: 12
        font.weight: Font.Medium
        font.strikeout: card.noShow
        color: Theme.textHeading
        lineHeightMode: Text.FixedHeight
        lineHeight: rowHeight
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
    Text {
        id: customer
        x: 8
        y: service.visible ? service.y + service.height + 1 : 6
        width: card.textWidth
        text: card.customerText
        font.pixelSize: 12
        font.strikeout: card.noShow
        color: card.blocked ? Theme.textHeading : Theme.textMuted
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
    Text {
        id: note
        x: 8
        y: customer.y + customer.height + 1
        width: card.textWidth
        visible: text.length > 0
        text: card.noteText
        font.pixelSize: 11
        font.strikeout: card.noShow
        color: Theme.textMuted
        wrapMode: Text.Wrap
    }
    Text {
        id: time
        x: 8
        // At the card's foot; a card too short for both keeps the customer whole and
        // lets the time row run off its end instead.
        y: Math.max((note.visible ? note.y + note.height : customer.y + customer.height) + 1,
                    card.height - height - 4)
        width: Math.max(0, card.textWidth - (chipBox.visible ? chipBox.width + 4 : 0))
        visible: text.length > 0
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
        visible: card.chip.length > 0 && time.visible
        x: card.width - width - 2
        y: time.y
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
        border.color: Theme.accent
        visible: cardTap.activeFocus
    }
}
