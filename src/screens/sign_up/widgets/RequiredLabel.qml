import QtQuick
import Plumeo

// A field's label followed by a red "*".
Row {
    property string text: ""
    spacing: 2
    Text { text: parent.text; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
    Text { text: "*"; font: AppTextStyles.poppinsW500(14); color: Theme.dangerText }
}
