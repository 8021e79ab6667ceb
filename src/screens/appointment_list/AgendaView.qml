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

        Repeater {
            model: root.agenda
            Item {
                id: row
                required property var model
                y: model.rowY
                width: list.width
                height: model.rowHeight

                // Headers are few: their title and add button are made for them only.
                Loader {
                    anchors.fill: parent
                    active: row.model.kind === "header"
                    sourceComponent: Rectangle {
                        color: Theme.surface
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.model.title
                            textFormat: Text.PlainText
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: Theme.textHeading
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Item {
                            objectName: "sectionAdd_" + row.model.section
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
                                onTapped: root.agenda.addInSection(row.model.section)
                            }
                        }
                    }
                }

                AppointmentItemView {
                    objectName: "agendaCard_" + row.model.aptId
                    visible: row.model.kind === "card"
                    x: 8
                    width: parent.width - 16
                    height: parent.height
                    stripColor: row.model.stripColor
                    bodyColor: row.model.bodyColor
                    serviceText: row.model.serviceText
                    customerText: row.model.customerText
                    noteText: row.model.noteText
                    timeText: row.model.timeText
                    chip: row.model.chip
                    noShow: row.model.noShow
                    blocked: row.model.blocked
                    isSelected: row.model.selected
                    inGrid: false
                    providerText: row.model.providerText
                    providerMaxWidth: root.tablet ? 150 : 100
                    onTapped: root.agenda.tapCard(row.model.aptId)
                    MouseArea { anchors.fill: parent; onClicked: root.agenda.tapCard(row.model.aptId) }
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

    // The first frame already shows the selected day: the jump comes before the first
    // report, so only the rows around that day are made.
    Component.onCompleted: {
        root.agenda.loadAfterFrame(root.Window.window)
        root.agenda.start()
        list.report()
    }
}
