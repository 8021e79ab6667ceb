import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The searchable picker: staff members, services under their categories, customers
// searched on the server, or plain texts. A centred card on a tablet (half the window
// wide), a full blue-topped page on a phone. Closes its request with the picked row's
// result, or with none through the cross or a tap outside the card.
Item {
    id: root
    objectName: "dialogSelectionView"

    property var request: null
    property var setup: undefined
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)
    readonly property DialogSelectionModel selection: selection

    implicitWidth: tablet ? Window.width / 2 : Window.width
    implicitHeight: tablet ? Math.min(Window.height - 80, 640) : Window.height

    DialogSelectionModel {
        id: selection
        setup: root.setup
    }

    function pick(ref) {
        const result = selection.resultFor(ref)
        selection.dispose()
        if (root.request)
            root.request.close(result)
    }

    function addNew() {
        const text = selection.addText
        selection.dispose()
        if (root.request)
            root.request.close()
        selection.add(text)
    }

    // Typing goes to the search from the start (after the dialog layer took the focus).
    Component.onCompleted: Qt.callLater(() => { if (!selection.hideSearch) search.forceInputFocus() })
    Component.onDestruction: selection.dispose()

    // Behind the card on a phone: the blue that runs into the status bar.
    Rectangle {
        anchors.fill: parent
        visible: !root.tablet
        color: Theme.accentStrong
    }

    Rectangle {
        id: card
        objectName: "selectionCard"
        anchors.fill: parent
        color: Theme.surface
        radius: 8
        clip: true

        // A tap on the card where no control takes it removes keyboard focus.
        MouseArea {
            anchors.fill: parent
            onClicked: card.forceActiveFocus()
        }

        Column {
            id: header
            width: parent.width

            DialogBar {
                width: parent.width
                title: selection.title
                request: root.request
            }

            Item {
                visible: !selection.hideSearch
                width: parent.width
                height: visible ? search.height + 32 : 0

                AppFormField {
                    id: search
                    objectName: "selectionSearch"
                    x: 16
                    y: 16
                    width: parent.width - 32
                    hintText: "Search"
                    hintColor: Theme.hint
                    maximumLines: 1
                    onTextChanged: selection.getSuggestions(text)
                    suffix: Component {
                        Item {
                            objectName: "selectionSearchClear"
                            visible: search.text.length > 0
                            width: 24
                            height: 24
                            AppImage {
                                anchors.centerIn: parent
                                asset: "assets/icons/ic_circle_close.svg"
                                imageWidth: 20
                                imageHeight: 20
                                tint: Theme.textMuted
                            }
                            TapTarget {
                                name: "Clear search"
                                ringRadius: 12
                                onTapped: {
                                    selection.clear()
                                    search.text = ""
                                }
                            }
                        }
                    }
                }
            }

            Item {
                objectName: "selectionAddRow"
                visible: selection.isCustomer && selection.addText.length > 0
                width: parent.width
                height: visible ? 48 : 0
                Row {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    AppImage {
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "assets/icons/ic_add.svg"
                        imageWidth: 20
                        imageHeight: 20
                        tint: Theme.accentStrong
                    }
                    Text {
                        objectName: "selectionAddText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Add '" + selection.addText + "'"
                        textFormat: Text.PlainText
                        font: AppTextStyles.poppinsW500(14)
                        color: Theme.accentStrong
                    }
                }
                TapTarget {
                    name: "Add '" + selection.addText + "'"
                    ringRadius: 0
                    onTapped: root.addNew()
                }
            }

            ProgressBar {
                objectName: "selectionProgress"
                visible: selection.searching
                width: parent.width
                height: visible ? 3 : 0
                indeterminate: true
                background: Rectangle { color: Theme.accentTint }
                contentItem: Item {
                    clip: true
                    Rectangle {
                        id: runner
                        width: parent.width / 3
                        height: parent.height
                        color: Theme.accentStrong
                        NumberAnimation on x {
                            running: selection.searching
                            from: -runner.width
                            to: runner.parent ? runner.parent.width : 0
                            duration: 900
                            loops: Animation.Infinite
                        }
                    }
                }
            }
        }

        ListView {
            id: list
            objectName: "selectionList"
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            model: selection.rows
            onMovementStarted: card.forceActiveFocus()
            delegate: Loader {
                required property var modelData
                width: ListView.view.width
                sourceComponent: modelData.kind === "category" ? categoryRow
                                 : modelData.kind === "staff" ? staffRow
                                 : modelData.kind === "service" ? serviceRow
                                 : modelData.kind === "customer" ? customerRow : textRow
                onLoaded: item.row = modelData
            }
        }
    }

    component RowFrame: Item {
        id: frame
        property var row: ({})
        property real sidePadding: 16
        default property alias content: body.data
        height: 48
        Item {
            id: body
            x: frame.sidePadding
            width: frame.width - 2 * frame.sidePadding
            height: frame.height
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }
        TapTarget {
            // The whole row, paddings too (not the content's inner item).
            parent: frame
            name: frame.row.name || frame.row.text || ""
            ringRadius: 0
            onTapped: root.pick(frame.row.ref)
        }
    }

    Component {
        id: staffRow
        RowFrame {
            id: staffFrame
            objectName: "selectionStaffRow"
            height: 52
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                AppAvatar {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 27
                    avatar: staffFrame.row.avatar || ""
                    backgroundColor: Theme.accentTintStrong
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: staffFrame.row.name || ""
                    textFormat: Text.PlainText
                    font: AppTextStyles.poppinsW400(14)
                }
            }
        }
    }

    component ServiceLine: RowFrame {
        id: serviceFrame
        objectName: "selectionServiceRow"
        height: 60
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                text: serviceFrame.row.name || ""
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW500(14)
            }
            Text {
                text: serviceFrame.row.duration || ""
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW400(12)
                color: Theme.textMuted
            }
        }
    }

    Component {
        id: serviceRow
        ServiceLine {}
    }

    Component {
        id: categoryRow
        Item {
            id: category
            objectName: "selectionCategory"
            property var row: ({})
            height: tile.height + 1
            MyExpansionTile {
                id: tile
                x: 16
                width: parent.width - 32
                initiallyExpanded: true
                title: Component {
                    Text {
                        objectName: "selectionCategoryName"
                        text: category.row.name || ""
                        textFormat: Text.PlainText
                        font: AppTextStyles.poppinsW600(16)
                    }
                }
                Repeater {
                    model: category.row.services || []
                    ServiceLine {
                        required property var modelData
                        width: tile.width
                        sidePadding: 0
                        row: modelData
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.border
            }
        }
    }

    Component {
        id: customerRow
        RowFrame {
            id: customerFrame
            objectName: "selectionCustomerRow"
            height: 64
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.dangerTint
                    AppImage {
                        anchors.centerIn: parent
                        asset: "assets/icons/ic_person.svg"
                        imageWidth: 22
                        imageHeight: 22
                        tint: Theme.danger
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    HightLightText {
                        objectName: "selectionCustomerName"
                        text: customerFrame.row.name || ""
                        query: selection.searchText
                    }
                    HightLightText {
                        objectName: "selectionCustomerPhone"
                        text: customerFrame.row.phone || ""
                        query: selection.searchText
                        fontSize: 12
                        color: Theme.textMuted
                        phone: true
                    }
                }
            }
        }
    }

    Component {
        id: textRow
        RowFrame {
            id: textFrame
            objectName: "selectionTextRow"
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: textFrame.row.text || ""
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW400(14)
            }
        }
    }
}
