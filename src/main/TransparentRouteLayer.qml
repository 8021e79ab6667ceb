import QtQuick
import Plumeo

// The navigator's transparent routes: each page fills the window over the stack, fades
// in and out, and takes every tap so that nothing behind it reacts; only its own content
// closes it. Escape closes the newest one without a result; the keys typed while one is
// open go to its page.
Item {
    id: layer
    objectName: "transparentRouteLayer"

    property AppNavigator navigator
    visible: children.length > 0

    function handleEscape() { return layer.navigator !== null && layer.navigator.popTransparentRoute() }

    Component {
        id: routeView

        Item {
            id: holder
            property var route
            property AppNavigator navigator
            property bool closing: false
            anchors.fill: parent
            opacity: 0
            focus: true
            // A closing route takes no more input while it fades out.
            enabled: !closing

            Component.onCompleted: opacity = 1
            FocusHandOver { active: !holder.closing }
            Behavior on opacity {
                NumberAnimation { duration: holder.navigator ? holder.navigator.transparentFadeMs : 0 }
            }
            onOpacityChanged: if (closing && opacity === 0) destroy()

            // Taps outside the page's content end here and do nothing.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onWheel: wheel => wheel.accepted = true
            }

            Keys.forwardTo: routePage.item ? [routePage.item] : []

            Loader {
                id: routePage
                objectName: "transparentRoutePage"
                anchors.fill: parent
                // The page has its route before it completes: pages start their holder then.
                Component.onCompleted: if (holder.route) setSource(holder.route.pageUrl, { route: holder.route })
            }

            function close() {
                closing = true
                focus = false
                if (opacity === 0 || !navigator || navigator.transparentFadeMs === 0) {
                    visible = false
                    destroy()
                }
                else
                    opacity = 0
            }
        }
    }

    Connections {
        target: layer.navigator
        function onTransparentPushed(page) {
            const view = routeView.createObject(layer, { route: page, navigator: layer.navigator })
            view.forceActiveFocus()
        }
        function onTransparentClosed(page) {
            for (let i = layer.children.length - 1; i >= 0; --i) {
                const child = layer.children[i]
                if (child.route === page && !child.closing) {
                    child.close()
                    return
                }
            }
        }
    }
}
