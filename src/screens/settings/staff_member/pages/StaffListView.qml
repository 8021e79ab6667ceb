import QtQuick
import Plumeo

// The staff list: loading dots, "Have no staff", the draggable active members and, when
// there are archived members, the folding "Archived Staff" section below them.
Item {
    id: root
    objectName: "staffListView"

    property StaffMemberScreenModel screen: null
    readonly property StaffMemberCubit list: screen ? screen.list : null
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)
    readonly property bool hasArchived: list !== null && list.archived.count > 0
    readonly property real rowHeight: 60

    AppLoadingDot {
        objectName: "staffListLoading"
        anchors.centerIn: parent
        width: 80
        height: 40
        visible: root.list !== null && root.list.isLoading
    }

    Text {
        objectName: "staffListEmpty"
        anchors.centerIn: parent
        visible: root.list !== null && !root.list.isLoading && root.list.count === 0
        text: "Have no staff"
        font: AppTextStyles.poppinsW400(14)
        color: Theme.textSubtle
    }

    Flickable {
        anchors.fill: parent
        visible: root.list !== null && !root.list.isLoading && root.list.count > 0
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: !activeList.dragging

        Column {
            id: column
            width: parent.width

            ListView {
                id: activeList
                objectName: "staffActiveList"
                property bool dragging: false
                width: parent.width
                height: root.hasArchived ? (Window.height * (root.tablet ? 0.55 : 0.45))
                                         : Math.max(contentHeight, 0)
                interactive: root.hasArchived && !dragging
                clip: true
                model: root.list ? root.list.active : null

                delegate: Item {
                    id: slot
                    required property int index
                    required property string staffId
                    required property string name
                    required property string avatar
                    required property var staff
                    width: activeList.width
                    height: root.rowHeight
                    z: dragArea.drag.active ? 2 : 1

                    StaffRow {
                        id: rowView
                        width: parent.width
                        staffId: slot.staffId
                        name: slot.name
                        avatar: slot.avatar
                        selected: root.tablet && root.screen && root.screen.selectedId === slot.staffId
                        onTapped: if (root.screen) root.screen.select(slot.staff)
                        Drag.active: dragArea.drag.active
                        states: State {
                            when: dragArea.drag.active
                            ParentChange { target: rowView; parent: activeList }
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.fill
                    }

                    MouseArea {
                        id: dragArea
                        anchors.fill: parent
                        pressAndHoldInterval: 300
                        drag.axis: Drag.YAxis
                        property bool held: false
                        onClicked: if (!held && root.screen) root.screen.select(slot.staff)
                        onPressAndHold: {
                            held = true
                            drag.target = rowView
                            activeList.dragging = true
                            root.list.dragStarted(slot.index)
                        }
                        onReleased: {
                            if (!held)
                                return
                            const centre = rowView.mapToItem(activeList.contentItem, 0, rowView.height / 2).y
                            const gap = root.list.gapIndex(centre, root.rowHeight, activeList.count)
                            drag.target = null
                            held = false
                            activeList.dragging = false
                            rowView.x = 0
                            rowView.y = 0
                            root.list.onDrop(slot.index, gap)
                        }
                    }
                }
            }

            MyAnimationContainer {
                objectName: "archivedSection"
                width: parent.width
                visible: root.hasArchived
                title: Component {
                    Rectangle {
                        width: parent ? parent.width : 0
                        height: 48
                        color: Theme.fillLight
                        Text {
                            objectName: "archivedSectionTitle"
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Archived Staff"
                            font: AppTextStyles.poppinsW600(14)
                            color: Theme.textBody
                        }
                    }
                }
                body: Component {
                    Column {
                        width: parent ? parent.width : 0
                        Rectangle { width: parent.width; height: 1; color: Theme.border }
                        ListView {
                            objectName: "staffArchivedList"
                            width: parent.width
                            height: Window.height * (root.tablet ? 0.25 : 0.23)
                            clip: true
                            model: root.list ? root.list.archived : null
                            delegate: Column {
                                required property string staffId
                                required property string name
                                required property string avatar
                                required property var staff
                                width: ListView.view.width
                                StaffRow {
                                    width: parent.width
                                    staffId: parent.staffId
                                    name: parent.name
                                    avatar: parent.avatar
                                    selected: root.tablet && root.screen && root.screen.selectedId === parent.staffId
                                    onTapped: root.screen.select(parent.staff)
                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: root.screen.select(parent.parent.staff)
                                    }
                                }
                                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                            }
                        }
                    }
                }
            }
        }
    }
}
