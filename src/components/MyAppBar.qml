import QtQuick
import Plumeo

// The page header: a back chevron (or a given leading view), the title and actions.
Rectangle {
    id: bar
    objectName: "myAppBar"

    property string title: ""
    // A view in place of the title text.
    property Component titleComponent: null
    // Views on the right, in order.
    default property alias actions: actionRow.data
    property bool bottomLine: false
    property bool showBack: true
    property Component leading: null
    property bool centerTitle: true
    property color chevronColor: Theme.icon
    // Called when the chevron is pressed; without it the current page closes.
    property var backAction: null

    implicitHeight: 56
    implicitWidth: 400
    color: Theme.surface

    function goBack() {
        if (bar.backAction)
            bar.backAction()
        else
            AppRoute.pop()
    }
    // Escape presses the chevron where it shows.
    function handleEscape() {
        if (!bar.showBack || bar.leading !== null)
            return false
        bar.goBack()
        return true
    }

    Item {
        id: leadingSlot
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: bar.showBack ? 56 : 0
        height: parent.height

        Loader {
            anchors.centerIn: parent
            active: bar.showBack && bar.leading !== null
            sourceComponent: bar.leading
        }

        Item {
            objectName: "myAppBarBack"
            visible: bar.showBack && bar.leading === null
            anchors.centerIn: parent
            width: 44
            height: 44

            AppImage {
                anchors.centerIn: parent
                asset: "assets/icons/ic_chevron_left.svg"
                imageWidth: 30
                imageHeight: 30
                tint: String(bar.chevronColor)
            }
            TapHandler {
                onTapped: bar.goBack()
            }
            TapTarget {
                objectName: "myAppBarBackKey"
                name: "Back"
                ringRadius: 22
                handlesPointer: false
                onTapped: bar.goBack()
            }
        }
    }

    Item {
        id: titleSlot
        anchors.left: leadingSlot.right
        anchors.leftMargin: bar.showBack ? 0 : 16
        anchors.right: actionRow.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            x: bar.centerTitle ? (bar.width - width) / 2 - titleSlot.x : 0
            sourceComponent: bar.titleComponent !== null ? bar.titleComponent
                                                         : (bar.title.length > 0 ? titleText : null)
        }
    }

    Component {
        id: titleText
        Text {
            objectName: "myAppBarTitle"
            text: bar.title
            textFormat: Text.PlainText
            font: AppTextStyles.poppinsW600(16)
            color: Theme.text
            elide: Text.ElideRight
        }
    }

    // As high as its tallest action, centred in the bar.
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }

    Rectangle {
        visible: bar.bottomLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.border
    }
}
