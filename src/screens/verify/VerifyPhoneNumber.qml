import QtQuick
import Plumeo

// Sign-in's phone verification: the phone page ("Send me a code") and the code page.
// The back chevron leaves the code page for the phone page, and the phone page closes.
Rectangle {
    id: page
    objectName: "verifyPhoneNumber"

    property var route
    readonly property VerifyCubit cubit: route ? route.holder : null
    // 0: the phone page, 1: the code page.
    property int pageIndex: 0

    color: Theme.surface

    function back() {
        if (page.pageIndex === 1)
            page.pageIndex = 0
        else
            MyApp.navigator.pop()
    }

    Connections {
        target: page.cubit
        function onCodeSent() { page.pageIndex = 1 }
    }

    TapHandler { onTapped: page.forceActiveFocus() }

    MyAppBar {
        id: bar
        width: parent.width
        backAction: page.back
    }

    Item {
        id: pager
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: Math.min(400, page.width - 32)
        x: (page.width - width) / 2
        clip: true

        Row {
            x: -page.pageIndex * pager.width
            Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.Linear } }

            Loader {
                width: pager.width
                height: pager.height
                // Each page is built anew each time it shows.
                active: page.pageIndex === 0
                sourceComponent: VerifyEnterPhone { cubit: page.cubit }
            }
            Loader {
                width: pager.width
                height: pager.height
                active: page.pageIndex === 1
                sourceComponent: Item {
                    EnterOpt {
                        y: 16
                        width: parent.width
                        showTitle: true
                        phone: page.cubit ? page.cubit.phone : ""
                        source: page.cubit
                    }
                }
            }
        }
    }
}
