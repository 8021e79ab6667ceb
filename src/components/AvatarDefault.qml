import QtQuick

// The default person picture.
AppImage {
    objectName: "avatarDefault"
    asset: "assets/icons/ic_person.svg"
    imageWidth: 50
    imageHeight: 50
    sourceSize.width: 50 * Screen.devicePixelRatio
}
