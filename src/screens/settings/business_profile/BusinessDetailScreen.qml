import QtQuick
import QtQuick.Controls.Basic
import Plumeo

// The shop's own details: album, logo and the details card over the details holder.
Rectangle {
    id: page
    objectName: "BusinessDetailScreen"

    property var route
    readonly property BusinessDetailCubit cubit: route ? route.holder : null
    readonly property var st: cubit ? cubit.state : null
    readonly property DomainSettingCubit domain: cubit ? cubit.domainSetting : null
    readonly property bool anyChange: (st ? st.canSave : false) || (domain ? domain.canSave : false)

    color: Theme.fieldFill

    Component.onCompleted: if (cubit) { cubit.setData(); cubit.startDomainSetting() }

    TapHandler { onTapped: page.forceActiveFocus() }

    Connections {
        target: page.cubit
        function onScrollToHomePage() {
            const y = homePage.mapToItem(scroller.contentItem, 0, 0).y
            scrollAnimation.to = Math.max(0, Math.min(y - 16, scroller.contentHeight - scroller.height))
            scrollAnimation.restart()
        }
    }
    NumberAnimation {
        id: scrollAnimation
        target: scroller
        property: "contentY"
        duration: 200
        easing.type: Easing.Linear
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
        title: "Business Details"
        bottomLine: true
        backAction: function() { page.cubit.onBack(page.anyChange) }

        SaveAction {
            objectName: "businessDetailSave"
            active: page.anyChange
            onTapped: {
                page.forceActiveFocus()
                page.cubit.save()
            }
        }
    }

    PhotoPicker {
        id: albumPicker
        onPicked: (files) => page.cubit.openUpload(files)
    }
    PhotoPicker {
        id: logoPicker
        onPicked: (files) => page.cubit.pickLogo(files.length > 0 ? files[0] : "")
    }

    Flickable {
        id: scroller
        objectName: "businessDetailScroll"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: (scroller.width - width) / 2
            y: 16
            width: FormWidth.of(scroller.width - 32)
            spacing: 16

            // Album row.
            Rectangle {
                width: parent.width
                height: 120
                radius: 12
                color: Theme.surface
                Text {
                    x: 16
                    y: 12
                    text: "Your album"
                    font: AppTextStyles.poppinsW600(16)
                }
                Item {
                    id: preview
                    objectName: "albumPreview"
                    x: 16
                    y: 40
                    width: 110
                    height: 68
                    readonly property int count: page.st ? page.st.photos.length : 0
                    AppInternetImage {
                        visible: preview.count > 0
                        anchors.fill: parent
                        url: preview.count > 0 ? page.st.photos[0] : ""
                        radius: 8
                    }
                    Rectangle {
                        visible: preview.count > 0
                        x: 6
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        width: badge.implicitWidth + 12
                        height: 20
                        radius: 10
                        color: Theme.scrimStrong
                        Text {
                            id: badge
                            anchors.centerIn: parent
                            text: "1/" + preview.count
                            color: Theme.onAccent
                            font: AppTextStyles.poppinsW500(11)
                        }
                    }
                    Rectangle {
                        visible: preview.count === 0
                        anchors.fill: parent
                        radius: 8
                        color: Theme.background
                        border.width: 1
                        border.color: Theme.border
                        Column {
                            anchors.centerIn: parent
                            spacing: 2
                            AppImage {
                                anchors.horizontalCenter: parent.horizontalCenter
                                asset: "assets/icons/ic_photo.svg"
                                imageWidth: 24
                                imageHeight: 24
                                tint: Theme.textMuted
                            }
                            Text {
                                text: "PNG, JPG, GIF"
                                font: AppTextStyles.poppinsW400(11)
                                color: Theme.textMuted
                            }
                        }
                    }
                    TapHandler { onTapped: page.cubit.openAlbum() }
                }
                AppButton {
                    id: uploadButton
                    objectName: "uploadPhotosButton"
                    padding: 10
                    radius: 8
                    textStyle: AppTextStyles.poppinsW500(14)
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: preview.verticalCenter
                    text: "Upload photos"
                    onTapped: albumPicker.openGuarded(uploadButton, true, PhotoPicker.Bottom, true)
                }
            }

            // Logo row.
            Rectangle {
                width: parent.width
                height: 87
                radius: 12
                color: Theme.surface
                Item {
                    id: logo
                    objectName: "logoButton"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 55
                    height: 55
                    readonly property string address: page.cubit && page.cubit.uploadAvatarNotifier
                                                      ? page.cubit.uploadAvatarNotifier.firstPhoto : ""
                    AppAvatar {
                        objectName: "logoAvatar"
                        size: 55
                        avatar: logo.address
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 20
                        height: 20
                        radius: 10
                        color: Theme.surface
                        border.width: 1
                        border.color: Theme.border
                        AppImage {
                            anchors.centerIn: parent
                            asset: "assets/icons/ic_edit.svg"
                            imageWidth: 12
                            imageHeight: 12
                            tint: Theme.textMuted
                        }
                    }
                    TapHandler {
                        onTapped: logoPicker.openGuarded(logo, logo.address.length === 0, PhotoPicker.Right)
                    }
                }
                Column {
                    anchors.left: logo.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text { text: "Your logo"; font: AppTextStyles.poppinsW600(16) }
                    Text {
                        text: "Select a 200 x 200 px image"
                        font: AppTextStyles.poppinsW400(13)
                        color: Theme.textMuted
                    }
                }
            }

            // Details card.
            Rectangle {
                width: parent.width
                height: details.height + 32
                radius: 12
                color: Theme.surface
                Column {
                    id: details
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 6

                    component Label: Text {
                        topPadding: 6
                        font: AppTextStyles.poppinsW500(14)
                        color: Theme.textBody
                    }

                    Label { text: "Business name" }
                    SettingTextField {
                        objectName: "businessNameField"
                        width: details.width
                        controller: page.cubit ? page.cubit.name : null
                    }
                    Label { text: "Business phone" }
                    SettingTextField {
                        objectName: "businessPhoneField"
                        width: details.width
                        controller: page.cubit ? page.cubit.phone : null
                        phoneFormat: true
                    }
                    Label { text: "Industry" }
                    AppDropdownButton {
                        objectName: "industryDropdown"
                        width: details.width
                        height: 48
                        items: page.cubit ? page.cubit.industries : []
                        selectedValue: page.st ? page.st.industry : undefined
                        decoration: Component {
                            Rectangle { color: Theme.surface; radius: 8; border.width: 1; border.color: Theme.outline }
                        }
                        onChanged: (v) => page.cubit.onChangeIndustry(v)
                    }
                    Label { text: "Address" }
                    SettingTextField {
                        width: details.width
                        controller: page.cubit ? page.cubit.address : null
                    }
                    Label { text: "Link Google map " }
                    SettingTextField {
                        objectName: "mapUrlField"
                        width: details.width
                        controller: page.cubit ? page.cubit.mapUrl : null
                    }
                    Label { text: "Embed Google map" }
                    SettingTextField {
                        width: details.width
                        controller: page.cubit ? page.cubit.mapEmbed : null
                    }
                    Label { text: "About" }
                    SettingTextField {
                        objectName: "aboutField"
                        width: details.width
                        controller: page.cubit ? page.cubit.about : null
                        maximumLines: 5
                    }
                    HomePageUrl {
                        id: homePage
                        width: details.width
                        cubit: page.domain
                    }
                }
            }
        }
    }
}
