import QtQuick
import Plumeo

// A field's label followed by a red "*".
Row {
    property string text: ""
    spacing: 2
    Text { text: parent.text; font: AppTextStyles.poppinsW500(14); color: "#433B54" }
    Text { text: "*"; font: AppTextStyles.poppinsW500(14); color: "red" }
}
