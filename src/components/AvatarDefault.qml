import QtQuick
import Plumeo

// The default person picture.
AppImage {
    objectName: "avatarDefault"
    asset: "assets/icons/ic_person.svg"
    // Drawn white: it sits on the blue disc of a member or service without a picture.
    tint: Theme.onAccent
    imageWidth: 50
    imageHeight: 50
    sourceSize.width: 50 * Screen.devicePixelRatio
}
