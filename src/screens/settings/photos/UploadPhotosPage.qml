import QtQuick
import Plumeo

// The pictures picked for the album, before they are uploaded.
PhotoPageFrame {
    id: page
    objectName: "UploadPhotosPage"

    property var route
    readonly property UploadPhotoCubit cubit: route ? route.holder : null
    readonly property int columns: DeviceClass.isTabletSize(width, height) ? 3 : 2

    title: "Upload Photos"
    uploadEnabled: cubit ? cubit.localPhotos.length > 0 : false
    busy: cubit ? cubit.isLoading : false
    onBackTapped: cubit.onBack()
    onAddTapped: cubit.addToUpload()
    onCancelTapped: AppRoute.pop()
    onUploadTapped: cubit.upload()

    GridView {
        id: grid
        objectName: "uploadGrid"
        anchors.fill: parent
        clip: true
        cellWidth: width / page.columns
        cellHeight: cellWidth / 0.9
        boundsBehavior: Flickable.StopAtBounds
        model: page.cubit ? page.cubit.localPhotos : []

        delegate: Item {
            id: slot
            required property string modelData
            required property int index
            objectName: "uploadSlot" + index
            width: grid.cellWidth
            height: grid.cellHeight

            PhotoCell {
                x: 6
                y: 6
                width: slot.width - 12
                height: slot.height - 12
                source: slot.modelData
                local: true
                busy: page.busy
                onRemoveTapped: page.cubit.onRemove(slot.modelData, true)
            }
        }
    }
}
