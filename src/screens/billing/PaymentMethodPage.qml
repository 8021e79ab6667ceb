import QtQuick
import QtQuick.Layouts
import Plumeo

// "Payment method": the saved card, or the form that saves one.
Rectangle {
    id: root
    objectName: "paymentMethodPage"
    property var route
    readonly property PaymentMethodCubit cubit: route ? route.holder : null
    color: Theme.surface
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MyAppBar { Layout.fillWidth: true; title: "Payment method" }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: info.implicitHeight + 32
            clip: true
            PaymentMethodInfo {
                id: info
                x: (parent.width - width) / 2
                y: 16
                width: FormWidth.of(parent.width - 32)
                cubit: root.cubit
            }
        }
    }
}
