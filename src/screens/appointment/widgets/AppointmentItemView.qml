import QtQuick

// One appointment or blocked-time card of the day grid.
Item {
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

    Accessible.role: Accessible.Button
    Accessible.name: blocked ? customerText : serviceText + " " + customerText

    Rectangle {
        anchors.fill: parent
        color: card.stripColor
        border.width: card.isSelected ? 1 : 0
        border.color: "#828282"
        clip: true

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            color: card.bodyColor

            Column {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.topMargin: 4
                anchors.rightMargin: 2
                spacing: 1

                Text {
                    width: parent.width
                    visible: !card.blocked && text.length > 0
                    text: card.serviceText
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    font.strikeout: card.noShow
                    color: "#433B54"
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                }
                Text {
                    width: parent.width
                    text: card.customerText
                    font.pixelSize: 12
                    font.strikeout: card.noShow
                    color: card.blocked ? "#433B54" : "#878787"
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                }
                Text {
                    width: parent.width
                    visible: card.noteText.length > 0
                    text: card.noteText
                    font.pixelSize: 11
                    font.strikeout: card.noShow
                    color: "#828282"
                    wrapMode: Text.Wrap
                }
                Row {
                    visible: card.timeText.length > 0
                    width: parent.width
                    spacing: 4
                    Text {
                        width: parent.width - chipBox.width - 4
                        text: card.timeText
                        font.pixelSize: 10
                        font.strikeout: card.noShow
                        color: "#878787"
                        elide: Text.ElideRight
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 7
                    }
                    Rectangle {
                        id: chipBox
                        visible: card.chip.length > 0
                        width: visible ? chipText.implicitWidth + 12 : 0
                        height: chipText.implicitHeight + 4
                        color: "white"
                        Text {
                            id: chipText
                            anchors.centerIn: parent
                            text: card.chip
                            font.pixelSize: 10
                        }
                    }
                }
            }
        }
    }
}
