import QtQuick
import Plumeo

// The setup guide of a new shop: four collapsed groups of steps; a tapped step opens the
// screen where it is done and is ticked while the page lives.
Rectangle {
    id: page
    objectName: "getStartedPage"

    property var route
    readonly property GetStartedCubit cubit: route ? route.holder : null
    readonly property bool tablet: DeviceClass.isTabletSize(width, height)

    color: Theme.fillLight

    MyAppBar {
        id: bar
        width: parent.width
        title: "Get Started"
        bottomLine: true
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            y: 20
            width: page.tablet ? Math.min(720, page.width - 80) : page.width - 32
            x: (page.width - width) / 2
            spacing: 12

            Text {
                text: "Setup Guide"
                font: AppTextStyles.poppinsW600(20)
                color: Theme.textHeading
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: "Most  common steps to help your get up and running your brand."
                font: AppTextStyles.poppinsW400(14)
                color: Theme.textSecondary
            }

            Repeater {
                // The cards stay while the ticks change, so an opened card stays open.
                model: 4

                Rectangle {
                    id: card
                    required property int index
                    readonly property var group: page.cubit ? page.cubit.groups[index] : null
                    objectName: "getStartedGroup" + index
                    width: column.width
                    height: container.height
                    radius: 12
                    color: Theme.surface

                    MyAnimationContainer {
                        id: container
                        width: parent.width
                        padding: 16
                        titleBuilder: Component {
                            Row {
                                property bool expanded: false
                                width: parent ? parent.width : 0
                                spacing: 12
                                AppImage {
                                    anchors.verticalCenter: parent.verticalCenter
                                    asset: "assets/icons/ic_chevron_down.svg"
                                    imageWidth: 16
                                    imageHeight: 16
                                    rotation: parent.expanded ? 180 : 0
                                }
                                Column {
                                    width: parent.width - 28
                                    spacing: 2
                                    Text {
                                        width: parent.width
                                        wrapMode: Text.Wrap
                                        text: card.group ? card.group.title : ""
                                        font: AppTextStyles.poppinsW600(16)
                                        color: Theme.textHeading
                                    }
                                    Text {
                                        objectName: "getStartedProgress" + card.index
                                        text: card.group ? card.group.done + " of " + card.group.total + " completed" : ""
                                        font: AppTextStyles.poppinsW400(13)
                                        color: Theme.textSecondary
                                    }
                                }
                            }
                        }
                        body: Component {
                            Column {
                                width: parent ? parent.width : 0
                                topPadding: 12
                                spacing: 4
                                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                                Repeater {
                                    model: card.group ? card.group.steps : []
                                    SelectOption {
                                        required property var modelData
                                        required property int index
                                        objectName: "getStartedStep" + card.index + "_" + index
                                        width: parent.width
                                        ticked: modelData.ticked
                                        text: modelData.text
                                        onTapped: if (page.cubit) page.cubit.select(card.index, index)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
