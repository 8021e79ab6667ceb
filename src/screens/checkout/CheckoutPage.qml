import QtQuick
import QtQuick.Layouts
import Plumeo

// The checkout of one appointment: the detail page, then the payment page. On a phone it
// is a sheet on a white page; on a tablet it fills the calendar's side panel.
Rectangle {
    id: root
    objectName: "checkoutPage"

    property var route
    property CheckoutPageModel model: route ? route.holder : null
    readonly property bool tablet: DeviceClass.isTabletSize(Window.width, Window.height)

    color: Theme.surface

    Connections {
        target: root.model
        function onCloseRequested() { AppRoute.pop() }
    }

    // The paid ticket is spoken as the checkout completes: here, beside the pages, as the
    // payment page that completes it goes out of sight at that moment.
    LiveAnnouncement {
        objectName: "ticketAnnouncement"
        text: root.model && root.model.isCompleted ? root.model.ticketText : ""
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: root.model ? root.model.pageIndex : 0

        CheckoutDetailPage {
            model: root.model
            tablet: root.tablet
            FocusHandOver {}
        }

        Loader {
            active: root.model !== null && root.model.payment !== null
            sourceComponent: PaymentDetailPage {
                model: root.model.payment
                tablet: root.tablet
                onBack: root.model.backToDetail()
                FocusHandOver {}
            }
        }
    }
}
