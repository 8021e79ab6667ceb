import QtQuick
import Plumeo

// One line of the sign-up forms in their outlined look.
AppFormField {
    width: parent ? parent.width : 300
    fillColor: Theme.surface
    horizontalPadding: 12
    maximumLines: 1
    enabledBorder: ({ radius: 8, width: 1, color: Theme.outline })
    focusedBorder: ({ radius: 8, width: 1, color: Theme.accentStrong })
    errorBorder: ({ radius: 8, width: 1, color: Theme.danger })
}
