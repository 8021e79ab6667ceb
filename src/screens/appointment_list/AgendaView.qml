import QtQuick
import QtQuick.Window
import Plumeo

// The agenda: the selected day's week as seven day sections with pinned headers. Rows are
// placed by the controller; only those near the viewport exist.
Item {
    id: root
    objectName: "agendaView"
    required property AgendaController agenda
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    // Opaque, in the window's own colour: the grid it replaces may still stand under it
    // for its first frame.
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.agenda.tapBackground()
    }

    Flickable {
        id: list
        objectName: "agendaList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.agenda.contentHeight
        clip: true

        function report() { root.agenda.setViewport(contentY, height) }
        onContentYChanged: report()
        onHeightChanged: report()
        onDragEnded: if (contentY < 0) root.agenda.pullEnded(-contentY)

        Connections {
            target: root.agenda
            function onJumpRequested(y) { list.contentY = y }
        }

        // Given its model once the list stands at the selected day (see below). A row
        // takes its roles as required properties: set when it is made and when its row
        // changes, with no binding to evaluate per role. It makes a day header or a card,
        // never both.
        Repeater {
            id: rows
            Loader {
                id: row
                required property string kind
                required property double rowY
                required property double rowHeight
                required property string title
                required property int section
                required property string aptId
                required property bool selected
                required property color stripColor
                required property color bodyColor
                required property string serviceText
                required property string customerText
                required property string noteText
                required property string timeText
                required property string chip
                required property bool noShow
                required property bool blocked
                required property string providerText
                y: rowY
                sourceComponent: kind === "header" ? headerRow : cardRow

                Component {
                    id: headerRow
                    Rectangle {
                        width: list.width
                        height: row.rowHeight
                        color: Theme.surface
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.title
                            textFormat: Text.PlainText
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: Theme.textHeading
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Item {
                            objectName: "sectionAdd_" + row.section
                            visible: !root.agenda.readOnly
                            anchors.right: parent.right
                            width: 48
                            height: parent.height
                            AppImage {
                                anchors.centerIn: parent
                                asset: "assets/icons/ic_add.svg"
                                imageWidth: 20
                                imageHeight: 20
                                tint: Theme.textMuted
                            }
                            TapTarget {
                                name: "Add"
                                onTapped: root.agenda.addInSection(row.section)
                            }
                        }
                    }
                }

                Component {
                    id: cardRow
                    AppointmentItemView {
                        objectName: "agendaCard_" + row.aptId
                        x: 8
                        width: list.width - 16
                        height: row.rowHeight
                        stripColor: row.stripColor
                        bodyColor: row.bodyColor
                        serviceText: row.serviceText
                        customerText: row.customerText
                        noteText: row.noteText
                        timeText: row.timeText
                        chip: row.chip
                        noShow: row.noShow
                        blocked: row.blocked
                        isSelected: row.selected
                        inGrid: false
                        providerText: row.providerText
                        providerMaxWidth: root.tablet ? 150 : 100
                        onTapped: root.agenda.tapCard(row.aptId)
                        MouseArea { anchors.fill: parent; onClicked: root.agenda.tapCard(row.aptId) }
                    }
                }
            }
        }
    }

    // The pinned header of the section at the top.
    Rectangle {
        objectName: "agendaPinned"
        y: root.agenda.pinnedOffset
        width: root.width
        height: 50
        color: Theme.surface
        clip: true
        Text {
            objectName: "agendaPinnedTitle"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.agenda.pinnedTitle
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.textHeading
        }
        Item {
            visible: !root.agenda.readOnly
            anchors.right: parent.right
            width: 48
            height: parent.height
            AppImage {
                anchors.centerIn: parent
                asset: "assets/icons/ic_add.svg"
                imageWidth: 20
                imageHeight: 20
                tint: Theme.textMuted
            }
            MouseArea { anchors.fill: parent; onClicked: root.agenda.addInSection(root.agenda.pinnedSection) }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    // New booking for a chosen member.
    Rectangle {
        objectName: "agendaAdd"
        visible: !root.agenda.readOnly
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 56
        height: 56
        radius: 28
        color: Theme.accentStrong
        Text {
            anchors.centerIn: parent
            text: "+"
            color: Theme.onAccent
            font.pixelSize: 30
        }
        MouseArea { anchors.fill: parent; onClicked: root.agenda.addWithStaffPick() }
        Accessible.role: Accessible.Button
        Accessible.name: "New booking"
    }

    // The first frame already shows the selected day: the rows are handed to the list only
    // after the jump, so the rows at the week's top, which the list reports while it is
    // laid out, are never made.
    Component.onCompleted: {
        root.agenda.loadAfterFrame(root.Window.window)
        root.agenda.start()
        list.report()
        rows.model = root.agenda
    }
}
