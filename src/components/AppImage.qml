import QtQuick

// A bundled picture ("assets/icons/ic_x.svg"), covering its height (and width when
// given), centred. tint ("#rrggbb" or a colour name) recolours line icons.
Image {
    id: image
    property string asset: ""
    property real imageHeight: 24
    property real imageWidth: -1
    property string tint: ""

    readonly property string tintQuery: tint.length > 0 ? "?color=" + tint.replace("#", "").slice(-6) : ""

    height: imageHeight
    width: imageWidth >= 0 ? imageWidth : implicitWidth
    source: asset.length > 0 ? "image://asset/" + asset + tintQuery : ""
    sourceSize.height: Math.max(1, Math.round(imageHeight * Screen.devicePixelRatio))
    fillMode: Image.PreserveAspectCrop
    horizontalAlignment: Image.AlignHCenter
    verticalAlignment: Image.AlignVCenter
    smooth: true
    mipmap: false
}
