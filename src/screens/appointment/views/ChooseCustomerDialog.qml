import QtQuick
import Plumeo

// A sample page for choosing a customer: ten fixed rows. A row leads nowhere: the
// appointment detail needs a booked appointment.
BaseDialog {
    id: root
    objectName: "chooseCustomerDialog"
    title: "Choose Customer"

    property var route

    // On a tablet the rows keep to the forms' centred column.
    ListView {
        objectName: "chooseCustomerList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width)
        clip: true
        model: 10
        delegate: Item {
            required property int index
            objectName: "chooseCustomerRow" + index
            width: ListView.view.width
            height: 60
            Rectangle {
                id: dot
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 18
                color: Theme.conversationPurple
            }
            Text {
                anchors.left: dot.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "Alex"
                font: AppTextStyles.poppinsW500(15)
            }
            AppImage {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                asset: "assets/icons/ic_chevron_right.svg"
                imageWidth: 18
                imageHeight: 18
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        }
    }
}
