import QtQuick
import Plumeo

// The page of "/staffService": search, the selected count with Select all / Deselect all,
// and one row per shown service; Save sends the selection.
Rectangle {
    id: page
    objectName: "staffServiceMobile"
    color: Theme.background

    property var route
    readonly property StaffServiceForMobileCubit cubit: route ? route.holder : null
    // The search, the count and the rows share the forms' width rule.
    readonly property real sideMargin: (width - FormWidth.of(width - 32)) / 2

    // A tap outside the field hides the keyboard.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            page.forceActiveFocus()
            Qt.inputMethod.hide()
        }
    }

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Services"
        bottomLine: true
        Text {
            objectName: "staffServicesSave"
            text: "Save"
            height: 56
            leftPadding: 12
            rightPadding: 16
            verticalAlignment: Text.AlignVCenter
            font: AppTextStyles.poppinsW600(16)
            color: page.cubit && page.cubit.canSave ? Theme.accentStrong : Theme.textDisabled
            Accessible.role: Accessible.Button
            Accessible.name: "Save"
            MouseArea {
                anchors.fill: parent
                enabled: page.cubit !== null && page.cubit.canSave
                onClicked: page.cubit.savePressed()
            }
        }
    }

    AppSearchTextField {
        id: search
        objectName: "staffServicesSearch"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 16
        anchors.leftMargin: page.sideMargin
        anchors.rightMargin: page.sideMargin
        hintText: "Search"
        delay: 0
        border: ({ radius: 10, width: 0, color: "transparent" })
        onSearch: (text) => page.cubit.onSearch(text)
    }

    Item {
        id: countRow
        anchors.top: search.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: page.sideMargin
        anchors.rightMargin: page.sideMargin
        height: 32
        Text {
            objectName: "staffServicesCount"
            anchors.verticalCenter: parent.verticalCenter
            text: page.cubit ? "Selected " + page.cubit.assignedCount + "/" + page.cubit.total : ""
            font: AppTextStyles.poppinsW500(14)
            color: Theme.textHeading
        }
        Row {
            objectName: "staffServicesSelectAll"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Accessible.role: Accessible.Button
            Accessible.name: selectText.text
            Text {
                id: selectText
                anchors.verticalCenter: parent.verticalCenter
                text: page.cubit && page.cubit.isAssignedAll ? "Deselect all" : "Select all"
                font: AppTextStyles.poppinsW500(14)
                color: Theme.accentStrong
            }
            SelectWidget {
                anchors.verticalCenter: parent.verticalCenter
                enabled: false
                value: page.cubit !== null && page.cubit.isAssignedAll
            }
        }
        MouseArea {
            anchors.fill: parent
            anchors.leftMargin: parent.width / 2
            onClicked: page.cubit.onChangeAllServiceStateForMobile(!page.cubit.isAssignedAll)
        }
    }

    Item {
        anchors.top: countRow.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        AppLoadingDot {
            anchors.centerIn: parent
            width: 80
            height: 40
            visible: page.cubit !== null && page.cubit.isLoading
        }
        Column {
            anchors.centerIn: parent
            visible: page.cubit !== null && page.cubit.isEmpty
            spacing: 16
            Text {
                objectName: "staffServicesEmpty"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "There are no services available."
                font: AppTextStyles.poppinsW400(15)
                color: Theme.textSubtle
            }
            AppButton {
                objectName: "staffServicesCreate"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                height: 44
                radius: 22
                centered: true
                text: "Create"
                onTapped: page.cubit.createService()
            }
        }
        Text {
            objectName: "staffServicesNoMatch"
            anchors.centerIn: parent
            visible: page.cubit !== null && page.cubit.noMatch
            text: "No matching services found."
            font: AppTextStyles.poppinsW400(15)
            color: Theme.textSubtle
        }
        ListView {
            anchors.fill: parent
            anchors.leftMargin: page.sideMargin
            anchors.rightMargin: page.sideMargin
            visible: page.cubit !== null && !page.cubit.isLoading
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            model: page.cubit ? page.cubit.rows : null
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "staffServiceRow_" + modelData.id
                width: ListView.view.width
                height: 64
                radius: 10
                color: Theme.surface
                Accessible.role: Accessible.CheckBox
                Accessible.name: modelData.name
                Rectangle {
                    id: placeholder
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.fillStrong
                }
                Column {
                    anchors.left: placeholder.right
                    anchors.leftMargin: 12
                    anchors.right: mark.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        width: parent.width
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: AppTextStyles.poppinsW500(15)
                        color: Theme.text
                    }
                    Text {
                        objectName: "staffServiceDetail"
                        visible: text.length > 0
                        text: row.modelData.detail
                        font: AppTextStyles.poppinsW400(13)
                        color: Theme.textMuted
                    }
                }
                SelectWidget {
                    id: mark
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: false
                    value: row.modelData.isActive
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.cubit.onChangeServiceState(!row.modelData.isActive, row.modelData.id)
                }
            }
        }
    }
}
