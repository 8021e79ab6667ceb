import QtQuick
import Plumeo

// When and from where the booking was made.
Column {
    id: root
    objectName: "aptInfoBooking"

    property string createdText: ""
    property string sourceText: ""

    spacing: 6

    Text {
        text: "Activity Details"
        font: AppTextStyles.poppinsW600(15)
    }
    Text {
        objectName: "aptInfoCreated"
        width: root.width
        text: root.createdText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: AppTextStyles.poppinsW400(13)
        color: Theme.textBody
    }
    Text {
        objectName: "aptInfoSource"
        width: root.width
        text: root.sourceText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: AppTextStyles.poppinsW400(13)
        color: Theme.textBody
    }
}
