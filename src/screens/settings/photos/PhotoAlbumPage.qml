import QtQuick
import Plumeo

// The shop's photo album: drag a photo to reorder, the bin deletes it, "Upload" saves
// the order, "+" picks more pictures for the upload page.
PhotoPageFrame {
    id: page
    objectName: "PhotoAlbumPage"

    property var route
    readonly property UploadPhotoCubit cubit: route ? route.holder : null
    readonly property int columns: DeviceClass.isTabletSize(width, height) ? 3 : 2

    title: "Photos albums"
    uploadEnabled: cubit ? cubit.orderChanged : false
    busy: cubit ? cubit.isLoading : false
    onBackTapped: cubit.onBack()
    onAddTapped: cubit.addFromAlbum()
    onCancelTapped: AppRoute.pop()
    onUploadTapped: cubit.saveOrder()

    GridView {
        id: grid
        objectName: "photoGrid"
        anchors.fill: parent
        clip: true
        cellWidth: width / page.columns
        cellHeight: cellWidth / 0.9
        boundsBehavior: Flickable.StopAtBounds
        model: page.cubit ? page.cubit.photos : []

        delegate: Item {
            id: slot
            required property string modelData
            required property int index
            objectName: "photoSlot" + index
            width: grid.cellWidth
            height: grid.cellHeight

            PhotoCell {
                id: photo
                x: 6
                y: 6
                width: slot.width - 12
                height: slot.height - 12
                source: slot.modelData
                busy: page.busy
                z: dragArea.drag.active ? 10 : 0
                onRemoveTapped: page.cubit.removeGuarded(slot.modelData, false)

                MouseArea {
                    id: dragArea
                    anchors.fill: parent
                    anchors.topMargin: 44
                    drag.target: photo
                    onReleased: {
                        const centre = photo.mapToItem(grid.contentItem, photo.width / 2, photo.height / 2)
                        const to = grid.indexAt(centre.x, centre.y)
                        photo.x = 6
                        photo.y = 6
                        if (to >= 0 && to !== slot.index)
                            page.cubit.onReorder(slot.index, to)
                    }
                }
            }
        }
    }
}
