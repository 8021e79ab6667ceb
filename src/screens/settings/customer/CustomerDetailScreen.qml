import QtQuick
import Plumeo

// The page of "/customer_detail": the customer card and the birthday under the
// "Details" bar with its "Edit" action.
Rectangle {
    id: page
    objectName: "customerDetailScreen"
    color: Theme.surface

    property var route
    readonly property CustomerDetailCubit detail: route ? route.holder : null

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Details"
        bottomLine: true

        Item {
            objectName: "customerDetailEdit"
            width: editLabel.implicitWidth + 32
            height: 56
            Accessible.name: "Edit"
            Accessible.role: Accessible.Button
            Text {
                id: editLabel
                anchors.centerIn: parent
                text: "Edit"
                font: AppTextStyles.poppinsW500(16)
                color: Theme.accentStrong
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (page.detail) page.detail.edit()
            }
        }
    }

    AppLoadingDot {
        objectName: "customerDetailLoading"
        anchors.centerIn: parent
        visible: page.detail !== null && page.detail.initial
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        visible: page.detail !== null && !page.detail.initial

        Column {
            id: body
            x: (parent.width - width) / 2
            y: 16
            width: FormWidth.of(parent.width - 32)
            spacing: 16

            CustomerInfoView {
                objectName: "customerDetailCard"
                width: parent.width
                name: page.detail ? page.detail.name : ""
                phone: page.detail ? page.detail.phone : ""
                phoneCode: page.detail ? page.detail.phoneCode : ""
                email: page.detail ? page.detail.email : ""
                lastVisit: page.detail ? page.detail.lastVisit : undefined
                customerId: page.detail ? page.detail.customerId : ""
                points: page.detail ? page.detail.points : 0
                phoneVerified: page.detail ? page.detail.phoneVerified : false
                emailVerified: page.detail ? page.detail.emailVerified : false
                note: page.detail ? page.detail.note : ""
                onUpdatePoints: (total) => page.detail.updatePoints(total)
            }

            Row {
                objectName: "customerBirthdayRow"
                visible: page.detail !== null && page.detail.birthday.length > 0
                spacing: 12
                Text {
                    text: "Birthday"
                    font: AppTextStyles.poppinsW500(14)
                    color: Theme.textHeading
                }
                Text {
                    objectName: "customerBirthdayText"
                    text: page.detail ? page.detail.birthday : ""
                    font: AppTextStyles.poppinsW400(14)
                }
            }
        }
    }
}
