import QtQuick
import Plumeo

// One line of the sign-up forms in their outlined look.
AppFormField {
    width: parent ? parent.width : 300
    fillColor: "white"
    horizontalPadding: 12
    maximumLines: 1
    enabledBorder: ({ radius: 8, width: 1, color: "#DDDDDD" })
    focusedBorder: ({ radius: 8, width: 1, color: "#1DA1F2" })
    errorBorder: ({ radius: 8, width: 1, color: "#F05B72" })
}
