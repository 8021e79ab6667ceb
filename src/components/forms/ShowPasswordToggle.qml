import QtQuick
import Plumeo

// The control of a password field's eye: a check box named "Show password" that says
// whether the password is shown, and speaks each change, so that nobody hears a password
// read aloud without being told it is shown. It fills the eye's image.
Item {
    id: toggle

    property bool shown: false

    signal toggled()

    anchors.fill: parent

    TapTarget {
        objectName: "showPasswordToggle"
        name: "Show password"
        description: toggle.shown ? "Password shown" : "Password hidden"
        role: Accessible.CheckBox
        checkable: true
        checked: toggle.shown
        ringRadius: 11
        onTapped: toggle.toggled()
    }

    LiveAnnouncement {
        text: toggle.shown ? "Password shown" : "Password hidden"
    }
}
