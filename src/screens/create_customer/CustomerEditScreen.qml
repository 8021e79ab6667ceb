import QtQuick
import Plumeo

// The page of "/edit_customer": the customer form under the "Edit" bar. The form's
// outcome closes the page.
Rectangle {
    id: page
    objectName: "customerEditScreen"
    color: Theme.surface

    property var route

    // A tap outside the fields takes the keyboard focus away.
    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { page.forceActiveFocus(); mouse.accepted = false }
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Edit"
        bottomLine: true
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: formView.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        CreateCustomerView {
            id: formView
            x: (parent.width - width) / 2
            y: 20
            width: FormWidth.of(parent.width - 40)
            editArg: page.route ? page.route.argument : undefined
            onDone: (result) => MyApp.navigator.pop()
        }
    }
}
