import QtQuick
import QtQuick.Layouts
import Plumeo

// The service form of the tablet as a page or inside the catalogue's detail pane: a card
// 700 wide with the title and the form, or a page with a blue bar in a small window. As a
// page of its own on a tablet it has a bar with the way back, and its Cancel, Save and
// Delete close it as they do on a phone.
Item {
    id: root
    objectName: "enterServiceInformation"

    property var route
    // Given directly by the catalogue pane; else the route's holder.
    property ServiceDetailCubit cubit: null
    readonly property ServiceDetailCubit holder: cubit ? cubit : (route ? route.holder : null)
    property string routeName: route ? route.name : "/serviceScreen"
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)
    readonly property string title: holder && !holder.isNew ? holder.givenName : "New Service"
    // Shown by its own route rather than in the catalogue's pane.
    readonly property bool standalone: cubit === null && route !== null && route !== undefined
    // The pages a Save or Delete closes: none in the pane, where the catalogue follows.
    readonly property int closesPages: root.tablet && !root.standalone ? 0 : 1

    Rectangle { anchors.fill: parent; color: Theme.background }

    MyAppBar {
        id: pageBar
        objectName: "serviceFormPageBar"
        visible: root.tablet && root.standalone
        width: parent.width
        height: visible ? implicitHeight : 0
        bottomLine: true
    }

    MyChildViewOnTablet {
        anchors.top: pageBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.tablet
        maxWidth: 700

        ColumnLayout {
            anchors.fill: parent
            spacing: 20
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "serviceFormTitle"
                    Layout.fillWidth: true
                    text: root.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: AppTextStyles.poppinsW600(24)
                }
                MyMenuAnchor {
                    objectName: "serviceMoreMenu"
                    visible: root.holder !== null && !root.holder.isNew
                    items: [{ name: "Delete", onTap: function() { root.holder.askDelete(root.closesPages) } }]
                }
            }
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: root.tablet && root.holder !== null
                sourceComponent: EnterServiceForm { holder: root.holder; routeName: root.routeName; closesPages: root.closesPages }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !root.tablet
        spacing: 0
        MyAppBar {
            Layout.fillWidth: true
            color: Theme.accentStrong
            chevronColor: Theme.surface
            titleComponent: Text {
                text: root.title
                textFormat: Text.PlainText
                color: Theme.onAccent
                font: AppTextStyles.poppinsW600(18)
            }
            MyMenuAnchor {
                visible: root.holder !== null && !root.holder.isNew
                iconColor: Theme.onAccent
                items: [{ name: "Delete", onTap: function() { root.holder.askDelete(1) } }]
            }
        }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            active: !root.tablet && root.holder !== null
            sourceComponent: EnterServiceForm { holder: root.holder; routeName: root.routeName; closesPages: root.closesPages }
        }
    }
}
