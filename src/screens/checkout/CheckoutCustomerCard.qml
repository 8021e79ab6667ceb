import QtQuick
import QtQuick.Layouts
import Plumeo

// The checkout's customer: name, phone (masked where the user may not see it), e-mail,
// last visit and points, with the bin while the checkout is open.
Rectangle {
    id: root
    objectName: "checkoutCustomerCard"

    property var customer: ({})
    property bool removable: true
    signal remove()

    implicitHeight: content.implicitHeight + 24
    radius: 8
    border.color: "#EEEEEE"

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 12
        spacing: 12
        AppAvatar {
            size: 44
            avatar: root.customer.avatar || ""
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "checkoutCustomerName"
                Layout.fillWidth: true
                text: root.customer.name || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: AppTextStyles.poppinsW600(16)
            }
            Text {
                Layout.fillWidth: true
                text: root.customer.phone || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: AppTextStyles.poppinsW400(14)
                color: "#555555"
            }
            Text {
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.customer.email || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: AppTextStyles.poppinsW400(13)
                color: "#878787"
            }
        }
        Column {
            spacing: 2
            Text {
                anchors.right: parent.right
                text: (root.customer.points || 0) + " points"
                font: AppTextStyles.poppinsW500(14)
                color: "#1DA1F2"
            }
            AppImage {
                anchors.right: parent.right
                visible: root.removable
                asset: "assets/icons/ic_bin.svg"
                tint: "#FF3B30"
                imageHeight: 22
                Accessible.role: Accessible.Button
                Accessible.name: "Remove customer"
                MouseArea { anchors.fill: parent; onClicked: root.remove() }
            }
        }
    }
}
