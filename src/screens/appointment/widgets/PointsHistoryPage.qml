import QtQuick
import Plumeo

// The customer's points history: date, type and change per entry, paged by the list's end.
Item {
    id: root
    objectName: "pointsHistoryPage"

    property string customerId: ""

    HistoryPointsCubit {
        id: history
        customerId: root.customerId
    }

    Row {
        id: header
        width: parent.width
        height: 28
        Text { width: header.width * 3 / 7; text: "DATE"; font: AppTextStyles.poppinsW500(12); color: Theme.textMuted }
        Text { width: header.width * 2 / 7; text: "TYPE"; font: AppTextStyles.poppinsW500(12); color: Theme.textMuted }
        Text { width: header.width * 2 / 7; text: "CHANGE"; font: AppTextStyles.poppinsW500(12); color: Theme.textMuted }
    }

    AppLoadingDot {
        visible: history.isLoading
        anchors.centerIn: parent
    }

    Text {
        visible: !history.isLoading && history.rows.length === 0
        anchors.centerIn: parent
        text: "Have no records"
        font: AppTextStyles.poppinsW400(14)
        color: Theme.textMuted
    }

    ListView {
        id: list
        objectName: "pointsHistoryList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: 8
        model: history.rows
        delegate: Row {
            required property var modelData
            width: list.width
            Text { width: list.width * 3 / 7; text: modelData.date; font: AppTextStyles.poppinsW400(13); color: Theme.text }
            Text {
                width: list.width * 2 / 7
                text: modelData.type
                font: AppTextStyles.poppinsW400(13)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                elide: Text.ElideRight
                color: Theme.text
            }
            Text { width: list.width * 2 / 7; text: modelData.change; font: AppTextStyles.poppinsW500(13); color: Theme.text }
        }
        onAtYEndChanged: if (atYEnd && !history.noMore && count > 0) history.requestMore()
    }
}
