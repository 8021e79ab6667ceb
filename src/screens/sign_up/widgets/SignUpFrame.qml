import QtQuick
import Plumeo

// The frame of the sign-up pages: a white page with the centred title and a back chevron
// that closes the page, and a scrolling column at the top centre, half the width on a
// tablet. A tap outside a field hides the keyboard.
Rectangle {
    id: frame

    property string title: ""
    default property alias content: column.data
    readonly property bool tablet: DeviceClass.isTabletSize(width, height)

    color: Theme.surface

    TapHandler { onTapped: frame.forceActiveFocus() }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: heading.height + column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: heading
            width: parent.width
            height: 56

            Text {
                anchors.centerIn: parent
                text: frame.title
                font: AppTextStyles.poppinsW600(20)
                color: Theme.textHeading
            }
            AppImage {
                objectName: "signUpBack"
                x: frame.tablet ? (frame.width - column.width) / 2 : 12
                anchors.verticalCenter: parent.verticalCenter
                asset: "assets/icons/ic_chevron_left.svg"
                imageWidth: 24
                imageHeight: 24
                tint: Theme.icon
                Accessible.role: Accessible.Button
                Accessible.name: "Back"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -10
                    onClicked: MyApp.navigator.pop()
                }
            }
        }

        Column {
            id: column
            anchors.top: heading.bottom
            anchors.topMargin: 8
            width: frame.tablet ? frame.width / 2 : frame.width - 40
            x: (frame.width - width) / 2
            spacing: 8
        }
    }
}
