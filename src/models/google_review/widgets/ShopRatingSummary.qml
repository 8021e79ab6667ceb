import QtQuick
import Plumeo

// The rating header: the average with one decimal, its stars and "(n reviews)".
Row {
    id: root
    objectName: "shopRatingSummary"

    property real average: 0
    property string averageText: "0.0"
    property string countText: "(0 reviews)"

    spacing: 8

    Text {
        objectName: "shopRatingAverage"
        anchors.verticalCenter: parent.verticalCenter
        text: root.averageText
        font: AppTextStyles.poppinsW700(28)
    }
    RatingStars {
        anchors.verticalCenter: parent.verticalCenter
        value: root.average
        starSize: 20
    }
    Text {
        objectName: "shopRatingCount"
        anchors.verticalCenter: parent.verticalCenter
        text: root.countText
        font: AppTextStyles.poppinsW400(14)
        color: Theme.textSubtle
    }
}
