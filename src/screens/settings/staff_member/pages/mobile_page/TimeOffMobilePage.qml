import QtQuick
import Plumeo

// The page of "/timeOff": a staff member's time off, pulled down to refresh, more
// loaded at the end; "Add New" or the add icon opens an empty form, an entry its form.
Rectangle {
    id: page
    objectName: "timeOffMobilePage"
    color: Theme.surface

    property var route
    readonly property TimeOffForMobileCubit cubit: route ? route.holder : null
    readonly property bool empty: cubit !== null && !cubit.loading && cubit.list.count === 0

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        titleComponent: Text {
            text: "Time off"
            font: AppTextStyles.poppinsW600(18)
            color: Theme.textHeading
        }
        Item {
            objectName: "timeOffMobileAdd"
            width: 48
            height: 56
            Accessible.role: Accessible.Button
            Accessible.name: "Add"
            AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_add.svg"; imageHeight: 22 }
            MouseArea { anchors.fill: parent; onClicked: page.cubit.addPressed() }
        }
    }

    AppLoadingDot {
        objectName: "timeOffMobileLoading"
        anchors.centerIn: parent
        width: 80
        height: 40
        visible: page.cubit !== null && page.cubit.loading
    }

    Column {
        objectName: "timeOffMobileEmpty"
        anchors.centerIn: parent
        visible: page.empty
        spacing: 0
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "No upcoming"; font: AppTextStyles.poppinsW400(20); color: Theme.text }
        Item { width: 1; height: 6 }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "Add your first time off"; font: AppTextStyles.poppinsW400(14); color: Theme.textMuted }
        Item { width: 1; height: 12 }
        AppButton {
            objectName: "timeOffMobileAddNew"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 123
            height: 48
            radius: 53
            centered: true
            text: "Add New"
            Accessible.name: "Add New"
            onTapped: page.cubit.addPressed()
        }
    }

    ListView {
        id: list
        objectName: "timeOffMobileList"
        visible: page.cubit !== null && !page.cubit.loading && !page.empty
        anchors.top: bar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: FormWidth.of(parent.width - 60)
        anchors.topMargin: 40
        anchors.bottomMargin: 40
        spacing: 8
        clip: true
        model: page.cubit ? page.cubit.list : null

        function check() {
            if (page.cubit)
                page.cubit.onScrolled(contentY - originY, height, contentHeight,
                                      footerItem ? footerItem.height : 0)
        }
        onContentYChanged: check()
        onContentHeightChanged: check()
        onDragEnded: page.cubit.onPullReleased(originY - contentY)

        delegate: Item {
            id: entry
            required property int index
            required property string title
            required property string daysText
            objectName: "timeOffMobileEntry" + index
            width: list.width
            height: texts.implicitHeight + 16
            Column {
                id: texts
                anchors.left: parent.left
                anchors.right: chevron.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text { width: parent.width; text: entry.title; textFormat: Text.PlainText; elide: Text.ElideRight; font: AppTextStyles.poppinsW400(16); color: Theme.text }
                Text { width: parent.width; text: entry.daysText; elide: Text.ElideRight; font: AppTextStyles.poppinsW400(13); color: Theme.textMuted }
            }
            AppImage {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                asset: "assets/icons/ic_chevron_right.svg"
                imageHeight: 18
            }
            MouseArea { anchors.fill: parent; onClicked: page.cubit.openPressed(entry.index) }
        }

        footer: AppLoadMoreDelegate {
            width: list.width
            status: page.cubit && page.cubit.finished ? "noMore" : "loading"
        }
    }
}
