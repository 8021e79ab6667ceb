import QtQuick
import Plumeo

// The customer list with its search: the main shell's customers tab, and the page of
// "/customers" (with a back chevron).
Rectangle {
    id: page
    objectName: "CustomerListScreen"
    color: Theme.surface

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

    // The search and the list keep to the forms' centred column on a tablet.
    Item {
        anchors.top: bar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: FormWidth.of(parent.width)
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
            // The search icon of the app's other search fields.
            prefix: Component {
                AppImage { asset: "assets/icons/ic_search.svg"; imageWidth: 20; imageHeight: 20; tint: Theme.textSecondary }
            }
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
            // Rows leaving the view are handed to the rows entering it instead of being
            // made anew: scrolling a long list builds next to nothing.
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds

            function check() {
                screen.onScrolled(contentY - originY, height, contentHeight,
                                  footerItem ? footerItem.height : 0)
            }
            onContentYChanged: check()
            onContentHeightChanged: check()
            onHeightChanged: check()

            delegate: CustomerRow {
                width: ListView.view.width
                query: screen.searchText
                onTapped: (row) => screen.openCustomer(row)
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
