import QtQuick
import QtQuick.Layouts
import Plumeo

// The phone's service page: the picture, category and name, and the rows "Details" and
// "Staff" that open the field and staff pages with this page's holder.
Rectangle {
    id: root
    objectName: "serviceDetailMobileView"

    property var route
    readonly property ServiceDetailCubit holder: route ? route.holder : null
    color: Theme.background

    // A new service goes straight to its fields once the page has been drawn.
    Timer {
        interval: 0
        running: root.holder !== null && root.holder.isNew
        onTriggered: root.holder.openPage("/serviceInfoDetail")
    }

    PhotoPicker {
        id: picker
        onPicked: (files) => root.holder.pickHeaderImage(files.length > 0 ? files[0] : "")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        MyAppBar {
            Layout.fillWidth: true
            title: "Service"
            Item {
                objectName: "serviceMoreButton"
                visible: root.holder !== null && !root.holder.isNew
                width: 44; height: 44
                AppImage { anchors.centerIn: parent; asset: "assets/icons/ic_dots.svg"; imageWidth: 22; imageHeight: 22 }
                TapHandler { onTapped: root.holder.askDeleteFromSheet() }
            }
        }

        Row {
            visible: root.holder !== null && !root.holder.isNew
            Layout.leftMargin: 16
            spacing: 14
            Rectangle {
                id: picture
                objectName: "serviceHeaderPicture"
                width: 70; height: 70; radius: 35
                color: Theme.surface
                clip: true
                readonly property string address: root.holder ? root.holder.uploadAvatarNotifier.firstPhoto : ""
                AppInternetImage {
                    anchors.fill: parent
                    visible: picture.address.length > 0
                    url: picture.address
                    radius: 35
                }
                AppImage {
                    anchors.centerIn: parent
                    visible: picture.address.length === 0
                    asset: "assets/icons/ic_photo.svg"
                    imageWidth: 28; imageHeight: 28
                }
                TapHandler { onTapped: picker.openGuarded(picture, picture.address.length === 0, PhotoPicker.Right) }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    text: root.holder ? root.holder.categoryLabel : ""
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: AppTextStyles.poppinsW400(14)
                }
                Text {
                    objectName: "serviceHeaderName"
                    width: root.width - 130
                    elide: Text.ElideRight
                    text: root.holder ? root.holder.givenName : ""
                    textFormat: Text.PlainText
                    font: AppTextStyles.poppinsW600(18)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            implicitHeight: 113
            radius: 12
            color: Theme.surface
            Column {
                anchors.fill: parent
                Repeater {
                    model: [{ label: "Details", route: "/serviceInfoDetail" }, { label: "Staff", route: "/serviceAdvancedInfo" }]
                    Item {
                        required property var modelData
                        required property int index
                        objectName: "serviceRow" + modelData.label
                        width: parent.width
                        height: 56
                        Text {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            font: AppTextStyles.poppinsW500(16)
                        }
                        AppImage {
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            asset: "assets/icons/ic_chevron_right.svg"
                            imageWidth: 20; imageHeight: 20
                        }
                        Rectangle { visible: index === 0; anchors.bottom: parent.bottom; x: 16; width: parent.width - 32; height: 1; color: Theme.divider }
                        TapHandler { onTapped: root.holder.openPage(modelData.route) }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
