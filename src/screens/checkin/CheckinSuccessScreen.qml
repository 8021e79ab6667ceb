import QtQuick
import Plumeo

// The end of a check-in: the success badge over the background band, the points when
// there are any, and a confetti burst. After five seconds the kiosk starts again.
Rectangle {
    id: page
    objectName: "CheckinSuccessScreen"

    property var route
    readonly property CheckinCubit cubit: route ? route.holder : null
    readonly property alias returnModel: returning

    color: Theme.surface

    CheckinSuccessModel {
        id: returning
        cubit: page.cubit
    }

    function onBack() { return returning.onBack() }

    Image {
        id: band
        anchors.top: parent.top
        width: parent.width
        height: parent.height / 3
        source: "qrc:/assets/images/checkin_bg.png"
        fillMode: Image.Stretch
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.height / 3 - 82
        width: parent.width - 32

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 164
            height: 164
            source: "qrc:/assets/images/success.png"
            sourceSize.width: 328
            sourceSize.height: 328
            smooth: true
        }
        Item { width: 1; height: 16 }
        Text {
            objectName: "successTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Check-in Successful"
            font: AppTextStyles.poppinsW700(48)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
            color: Theme.text
        }
        Column {
            objectName: "successPoints"
            visible: page.cubit !== null && page.cubit.points > 0
            width: parent.width
            Item { width: 1; height: 52 }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Your current points"
                font: AppTextStyles.poppinsW400(24)
                color: Theme.text
            }
            Item { width: 1; height: 14 }
            Text {
                objectName: "successPointsValue"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.cubit ? page.cubit.points : ""
                font: AppTextStyles.poppinsW700(40)
                color: Theme.accentStrong
            }
        }
    }

    ConfettiView {
        id: confetti
        objectName: "confetti"
        anchors.fill: parent
        Component.onCompleted: play()
    }
}
