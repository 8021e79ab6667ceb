import QtQuick
import Plumeo

// The time-off section of the tablet staff record: "Time off +" and the member's entries
// in pages, each with its days, repeat and note; a tap edits, the bin deletes.
Item {
    id: root
    objectName: "timeOffPage"

    property var staff: undefined

    TimeOffTabModel {
        id: tab
        staff: root.staff
    }
    readonly property StaffTimeOffCubit cubit: tab.cubit

    Text {
        id: heading
        x: 12
        y: 12
        text: "Time off"
        font: AppTextStyles.poppinsW600(20)
        color: Theme.text
    }
    Rectangle {
        id: addButton
        objectName: "timeOffAdd"
        anchors.top: heading.bottom
        anchors.topMargin: 12
        x: 12
        width: addLabel.implicitWidth + 16
        height: addLabel.implicitHeight + 16
        radius: 12
        border.width: 1
        border.color: Theme.secondaryAccent
        Accessible.role: Accessible.Button
        Accessible.name: "Time off +"
        Text { id: addLabel; anchors.centerIn: parent; text: "Time off +"; font: AppTextStyles.poppinsW500(14); color: Theme.accentStrong }
        MouseArea { anchors.fill: parent; onClicked: if (root.cubit) root.cubit.addPressed(addButton) }
    }

    ListView {
        id: list
        objectName: "timeOffList"
        anchors.top: addButton.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: root.cubit ? root.cubit.list : null

        function check() {
            if (root.cubit)
                root.cubit.onScrolled(contentY - originY, height, contentHeight,
                                      footerItem ? footerItem.height : 0)
        }
        onContentYChanged: check()
        onContentHeightChanged: check()
        onHeightChanged: check()
        onModelChanged: check()

        delegate: Rectangle {
            id: card
            required property int index
            required property string fromText
            required property string toText
            required property string repeatText
            required property string noteText
            objectName: "timeOffCard" + index
            width: list.width
            height: lines.implicitHeight + 16
            radius: 12
            border.width: 1
            border.color: Theme.border
            MouseArea { anchors.fill: parent; onClicked: root.cubit.openPressed(card.index) }
            Column {
                id: lines
                x: 16
                y: 8
                width: parent.width - 32
                spacing: 4
                Item {
                    width: parent.width
                    height: 26
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Text { objectName: "timeOffFrom"; text: card.fromText; font: AppTextStyles.poppinsW600(14); color: Theme.text }
                        AppImage { anchors.verticalCenter: parent.verticalCenter; asset: "assets/icons/ic_long_arrow.svg"; imageHeight: 12 }
                        Text { objectName: "timeOffTo"; text: card.toText; font: AppTextStyles.poppinsW600(14); color: Theme.text }
                    }
                    Text {
                        objectName: "timeOffRepeat"
                        anchors.right: bin.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 95
                        text: card.repeatText
                        elide: Text.ElideRight
                        font: AppTextStyles.poppinsW400(12)
                        color: Theme.textSubtle
                    }
                    Item {
                        id: bin
                        objectName: "timeOffDelete" + card.index
                        anchors.right: parent.right
                        width: 26
                        height: 26
                        Accessible.role: Accessible.Button
                        Accessible.name: "Delete"
                        AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_bin.svg"; imageHeight: 18 }
                        MouseArea { anchors.fill: parent; onClicked: root.cubit.deletePressed(card.index) }
                    }
                }
                Text {
                    objectName: "timeOffNote"
                    width: parent.width
                    text: card.noteText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: AppTextStyles.poppinsW400(13)
                    color: Theme.textMuted
                }
            }
        }

        footer: AppLoadMoreDelegate {
            width: list.width
            status: root.cubit && root.cubit.isFinished ? "noMore" : "loading"
        }
    }
}
