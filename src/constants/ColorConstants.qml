pragma Singleton
import QtQuick

// The one named colour: the page background of the whole application.
QtObject {
    readonly property color bg: "#FAFAFA"
}
