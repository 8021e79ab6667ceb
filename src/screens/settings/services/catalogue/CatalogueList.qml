import QtQuick
import Plumeo

// The catalogue's groups as one list: category rows, their services and "Add new
// service". A row is moved by dragging it; the rules of a drag live in CatalogueRows.
ListView {
    id: list
    objectName: "catalogueList"

    property SettingServiceCubit cubit: null
    property bool phone: false
    // Taps, by group and service index.
    signal categoryTapped(int group)
    signal serviceTapped(int group, int service)
    signal addServiceTapped(int group)

    property int dragFrom: -1
    property real dragY: 0
    readonly property int dropRow: dragFrom < 0 ? -1 : Math.max(0, indexAt(10, dragY + contentY) < 0
                                                                     ? count : indexAt(10, dragY + contentY))

    clip: true
    interactive: dragFrom < 0
    model: CatalogueRows { id: rows; cubit: list.cubit; phone: list.phone }

    delegate: Item {
        id: row
        required property int index
        required property int kind
        required property string name
        required property int group
        required property int service
        required property bool selectable
        required property bool selected
        required property bool hidden
        objectName: "catalogueRow" + index
        width: ListView.view.width
        visible: !hidden
        height: hidden ? 0 : (kind === CatalogueRows.Category ? 52 : 44)
        opacity: list.dragFrom === index ? 0.4 : 1

        Rectangle {
            visible: list.dropRow === row.index && list.dragFrom !== row.index
            width: parent.width; height: 2; color: Theme.accent
        }
        Row {
            x: row.kind === CatalogueRows.Category ? 12 : 36
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            AppImage {
                anchors.verticalCenter: parent.verticalCenter
                asset: row.kind === CatalogueRows.AddService ? "assets/icons/ic_plus_circle.svg"
                                                             : "assets/icons/ic_grid_data.svg"
                imageWidth: 18; imageHeight: 18
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - (row.kind === CatalogueRows.Category ? 50 : 74)
                text: row.name
                textFormat: Text.PlainText
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: row.kind === CatalogueRows.AddService ? Theme.accentStrong
                       : (list.phone || row.selected ? Theme.text : Theme.textMuted)
                font: row.kind === CatalogueRows.Category ? AppTextStyles.poppinsW600(15)
                                                          : AppTextStyles.poppinsW400(14)
            }
        }
        TapHandler {
            onTapped: {
                if (row.kind === CatalogueRows.Category) {
                    if (row.selectable) list.categoryTapped(row.group)
                } else if (row.kind === CatalogueRows.Service) {
                    list.serviceTapped(row.group, row.service)
                } else {
                    list.addServiceTapped(row.group)
                }
            }
        }
        DragHandler {
            target: null
            xAxis.enabled: false
            enabled: row.kind !== CatalogueRows.AddService
            onActiveChanged: {
                if (active) {
                    if (rows.beginDrag(row.index)) {
                        list.dragFrom = row.index
                        list.dragY = row.mapToItem(list, 0, row.height / 2).y
                    }
                } else if (list.dragFrom >= 0) {
                    const target = list.dropRow
                    list.dragFrom = -1
                    rows.drop(target)
                }
            }
            onCentroidChanged: if (active && list.dragFrom >= 0)
                                   list.dragY = row.mapToItem(list, centroid.position.x, centroid.position.y).y
        }
    }
}
