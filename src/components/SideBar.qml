import QtQuick
import Plumeo

// The white left panel of the tablet list pages: at most 250 wide, as high as its parent
// allows; what it holds keeps padding from its edges.
Rectangle {
    readonly property int maximumWidth: 250
    readonly property int padding: 20

    width: maximumWidth
    color: Theme.surface
}
