import QtQuick
import Plumeo

// The customer list with its search: the main shell's customers tab, and the page of
// "/customers" (with a back chevron).
Rectangle {
    id: page
    objectName: "CustomerListScreen"
    color: "white"

    // Set on the route's page; the tab has none.
    property var route
    readonly property bool isMainTab: route === undefined || route === null

    CustomerListScreenModel {
        id: screen
        cubit: MyApp.customerCubit
        isMainTab: page.isMainTab
        onFieldTextReset: (text) => searchField.setText(text)
    }

    onVisibleChanged: screen.onVisibleChanged(visible)
    Component.onCompleted: screen.onVisibleChanged(visible)

    MyAppBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Customers"
        bottomLine: true
        showBack: !page.isMainTab

        Item {
            objectName: "customerAddButton"
            width: 48
            height: 56
            Accessible.name: "Add customer"
            Accessible.role: Accessible.Button
            AppImage {
                anchors.centerIn: parent
                asset: "assets/icons/ic_add.svg"
                imageWidth: 24
                imageHeight: 24
            }
            MouseArea {
                anchors.fill: parent
                onClicked: screen.addCustomer()
            }
        }
    }

    Text {
        objectName: "customerNoPermission"
        anchors.centerIn: parent
        visible: !screen.permitted
        text: "You have no permission"
        font: AppTextStyles.poppinsW400(14)
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: screen.permitted

        AppFormField {
            id: searchField
            objectName: "customerSearchField"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            maximumLines: 1
            hintText: "Search"
            onTextChanged: screen.textEdited(text)
            Accessible.name: "Search"
            suffix: text.length > 0 ? clearButton : null
        }

        Component {
            id: clearButton
            Item {
                objectName: "customerSearchClear"
                width: 40
                height: 40
                Accessible.name: "Clear search"
                Accessible.role: Accessible.Button
                AppImage {
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_round-cancel.svg"
                    imageWidth: 20
                    imageHeight: 20
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: screen.clearSearch()
                }
            }
        }

        ListView {
            id: list
            objectName: "customerList"
            anchors.top: searchField.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            model: screen.rows
            boundsBehavior: Flickable.StopAtBounds

            function check() {
                screen.onScrolled(contentY - originY, height, contentHeight,
                                  footerItem ? footerItem.height : 0)
            }
            onContentYChanged: check()
            onContentHeightChanged: check()
            onHeightChanged: check()

            delegate: Item {
                id: row
                required property int index
                required property string name
                required property string phone
                objectName: "customerRow" + index
                width: ListView.view.width
                height: 68
                Accessible.name: name
                Accessible.role: Accessible.Button

                Rectangle {
                    anchors.fill: parent
                    color: "black"
                    opacity: rowTap.pressed ? 0.06 : 0
                }

                Rectangle {
                    id: avatar
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 20
                    color: "#F1F2F6"
                    AppImage {
                        anchors.centerIn: parent
                        asset: "assets/icons/ic_person.svg"
                        imageWidth: 22
                        imageHeight: 22
                    }
                }

                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    clip: true

                    HightLightText {
                        objectName: "customerRowName"
                        text: row.name
                        query: screen.searchText
                        fontSize: 15
                    }
                    HightLightText {
                        objectName: "customerRowPhone"
                        text: row.phone
                        query: screen.searchText
                        phone: true
                        fontSize: 13
                        color: "#6B6B6B"
                    }
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.left: avatar.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    height: 1
                    color: "#F1F2F6"
                }

                MouseArea {
                    id: rowTap
                    anchors.fill: parent
                    onClicked: screen.openCustomer(row.index)
                }
            }

            footer: AppLoadMoreDelegate {
                width: list.width
                status: screen.rows.atEnd ? "noMore" : "loading"
            }
        }

        AppLoadingDot {
            objectName: "customerListLoading"
            anchors.centerIn: parent
            visible: screen.rows.loading
        }
    }
}
