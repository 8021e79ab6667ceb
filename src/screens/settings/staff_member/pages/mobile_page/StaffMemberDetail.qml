import QtQuick
import Plumeo

// The page of "/staffMemberDetail": the member's photo and name in the bar with the
// archive control, and a menu of the record's sections.
Rectangle {
    id: page
    objectName: "staffMemberDetail"
    color: Theme.background

    property var route
    readonly property StaffMemberDetailCubit cubit: route ? route.holder : null

    Connections {
        target: page.cubit
        function onCloseRequested() { MyApp.navigator.pop() }
    }

    // The title's picture: a new pick is uploaded, then saved to the member.
    UploadImageNotifier {
        id: photo
        onPicked: (ok) => { if (ok) page.cubit.saveAvatarFrom(photo) }
    }
    PhotoPicker {
        id: photoPicker
        onPicked: (files) => photo.pick(files.length > 0 ? files[0] : "")
    }
    Component.onCompleted: {
        if (page.cubit && page.cubit.initialAvatar().length > 0)
            photo.initData([page.cubit.initialAvatar()])
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        bottomLine: true
        titleComponent: Component {
            Row {
                spacing: 8
                Item {
                    id: avatarBox
                    objectName: "staffDetailAvatar"
                    width: 36
                    height: 36
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Button
                    Accessible.name: "Change photo"
                    AppAvatar {
                        size: 32
                        avatar: photo.firstPhoto.length > 0 ? photo.firstPhoto
                                                            : (page.cubit ? page.cubit.avatar : "")
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 16
                        height: 16
                        radius: 8
                        color: Theme.surface
                        border.width: 1
                        border.color: Theme.border
                        AppImage {
                            anchors.centerIn: parent
                            asset: "assets/icons/ic_edit.svg"
                            imageWidth: 10
                            imageHeight: 10
                            tint: Theme.textMuted
                        }
                    }
                    MouseArea {
                        // A finger-sized target (48 px) around the small avatar.
                        anchors.fill: parent
                        anchors.margins: -6
                        onClicked: photoPicker.openGuarded(avatarBox,
                            (photo.firstPhoto.length > 0 ? photo.firstPhoto : page.cubit.avatar).length === 0)
                    }
                }
                Text {
                    objectName: "staffDetailName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.cubit ? page.cubit.fullName : ""
                    textFormat: Text.PlainText
                    font: AppTextStyles.poppinsW600(17)
                    color: Theme.text
                }
            }
        }

        Item {
            objectName: "staffDetailMore"
            visible: page.cubit !== null && page.cubit.canArchive
            width: visible ? 48 : 0
            height: 56
            Accessible.role: Accessible.Button
            Accessible.name: page.cubit && page.cubit.isArchived ? "Re-activate" : "Archive"
            AppImage {
                anchors.centerIn: parent
                asset: "assets/icons/ic_dots.svg"
                imageHeight: 24
            }
            MouseArea {
                anchors.fill: parent
                onClicked: page.cubit.archivePressed()
            }
        }
    }

    AppLoadingDot {
        anchors.centerIn: parent
        width: 80
        height: 40
        visible: page.cubit !== null && page.cubit.isLoading
    }
    Text {
        objectName: "staffDetailMissing"
        anchors.centerIn: parent
        visible: page.cubit !== null && !page.cubit.isLoading && !page.cubit.hasStaff
        text: "Cannot get staff member information"
        font: AppTextStyles.poppinsW400(14)
        color: Theme.textSubtle
    }

    Rectangle {
        objectName: "staffDetailMenu"
        visible: page.cubit !== null && !page.cubit.isLoading && page.cubit.hasStaff
        anchors.top: bar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: 16
        width: FormWidth.of(parent.width - 32)
        height: menu.height
        radius: 12
        color: Theme.surface
        clip: true

        Column {
            id: menu
            width: parent.width
            Repeater {
                model: page.cubit ? page.cubit.tabs : []
                Item {
                    required property var modelData
                    required property int index
                    objectName: "staffSection" + modelData.tab
                    width: menu.width
                    height: 52
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.label
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        font: AppTextStyles.poppinsW500(15)
                        color: Theme.text
                    }
                    AppImage {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "assets/icons/ic_chevron_right.svg"
                        imageHeight: 20
                        tint: Theme.textMuted
                    }
                    Rectangle {
                        visible: index > 0
                        width: parent.width
                        height: 1
                        color: Theme.fill
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: StaffSectionPages.openPhoneSection(modelData.tab, page.cubit)
                    }
                }
            }
        }
    }
}
