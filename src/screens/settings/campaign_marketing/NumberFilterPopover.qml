import QtQuick
import Plumeo

// A filter popover with one number field between two labels and "Done".
Rectangle {
    id: root

    property var request: null
    property FilterCampaignCubit cubit: null
    property string before: ""
    property string after: ""
    property string initialText: ""
    property alias fieldName: field.objectName
    default property alias extra: extraColumn.data
    signal done(string text)

    function close() {
        const frame = root.parent ? root.parent.parent : null
        const request = root.request ? root.request : (frame ? frame.request : null)
        if (request)
            request.close()
    }

    color: Theme.surface
    radius: 10
    clip: true

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Row {
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.before
                font: AppTextStyles.poppinsW400(14)
                color: Theme.textHeading
            }
            AppFormField {
                id: field
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                maximumLines: 1
                maximumLength: 10
                hintText: "0"
                text: root.initialText
                fillColor: Theme.fieldFill
                inputMethodHints: Qt.ImhDigitsOnly
                enabledBorder: ({ radius: 8, width: 0, color: "transparent" })
                counter: Component { Item {} }
                onTapped: if (root.cubit) root.cubit.numberFieldTapped()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.after
                font: AppTextStyles.poppinsW400(14)
                color: Theme.textHeading
            }
        }

        Column {
            id: extraColumn
            width: parent.width
        }

        AppButton {
            objectName: root.fieldName + "Done"
            centered: true
            width: parent.width
            height: 44
            radius: 8
            text: "Done"
            onTapped: {
                root.done(field.text)
                root.close()
            }
        }
    }
}
