pragma Singleton
import QtQuick

// The one width rule of the settings forms that have no tablet width of their own: a
// column of at most 720, centred on a tablet; the whole width, less margins, on a phone.
QtObject {
    readonly property int maximum: 720

    function of(available) { return Math.min(available, maximum) }
}
