import QtQuick
import QtQuick.Layouts
import Plumeo

// One service line: a header that opens and closes it, the open body with the price
// field and "add discount", and the staff row under it.
Column {
    id: root

    property var line: ({})
    property bool completed: false
    // Shown open in the editor, bound to the keypad's text.
    property bool editing: false
    property CheckoutPageModel pageModel: null
    readonly property bool open: editing || (line.open === true)

    Item {
        objectName: "lineHeader_" + (root.line.name || "")
        width: root.width
        height: 52
        // Below the price area, so that the bin keeps its own taps.
        TapTarget {
            name: root.line.name || ""
            // Its price is read with it: the price text beside it is out of the Tab chain.
            description: [root.line.priceText || "", root.open ? "Collapse" : "Expand"]
                         .filter(part => part.length > 0).join(", ")
            active: !root.completed && !root.editing
            ringRadius: 0
            onTapped: root.pageModel.toggleLine(root.line.id)
        }
        Text {
            id: chevron
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.completed
            text: root.open ? "⌄" : "›"
            font.pixelSize: 20
        }
        Text {
            anchors.left: chevron.right
            anchors.leftMargin: 10
            anchors.right: priceArea.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.line.name || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: AppTextStyles.poppinsW500(16)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
        Item {
            id: priceArea
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            height: parent.height
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.open || root.editing
                text: root.editing && root.pageModel ? root.pageModel.keypadController.text : (root.line.priceText || "")
                font: AppTextStyles.poppinsW400(16)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AppImage {
                objectName: "lineBin"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.open && !root.editing
                asset: "assets/icons/ic_bin.svg"
                tint: Theme.alert
                imageHeight: 22
                TapTarget {
                    name: "Remove " + (root.line.name || "")
                    onTapped: root.pageModel.removeLine(root.line.id)
                }
            }
        }
    }

    // Open body: the price field and "add discount".
    Row {
        visible: root.open && !root.completed
        x: 20 + 16
        spacing: 12
        height: visible ? 56 : 0
        Rectangle {
            objectName: "linePriceField"
            width: 100
            height: 40
            radius: 6
            color: Theme.fillStrong
            Text {
                id: priceText
                anchors.fill: parent
                anchors.rightMargin: 8
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: root.editing && root.pageModel ? root.pageModel.keypadController.text : (root.line.priceText || "")
                font: AppTextStyles.poppinsW400(14)
            }
            // Opens the price keypad; reads the price shown.
            TapTarget {
                name: "Price"
                description: priceText.text
                ringRadius: 6
                onTapped: root.pageModel.openEditor(root.line.id)
            }
        }
        Text {
            objectName: "addDiscountButton"
            width: Math.max(80, root.width - 100 - 12 - 36 - 16)
            anchors.verticalCenter: parent.verticalCenter
            text: "add discount " + (root.line.discountText || "")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font: AppTextStyles.poppinsW400(12)
            color: Theme.textMuted
            TapTarget {
                name: "add discount"
                description: root.line.discountText || ""
                onTapped: root.pageModel.addDiscount(root.line.id)
            }
        }
    }

    // The staff member who did the line.
    Item {
        width: root.width
        height: 44
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            AppAvatar {
                size: 27
                avatar: root.line.staffAvatar || ""
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.line.staffName || ""
                textFormat: Text.PlainText
                font: AppTextStyles.poppinsW400(14)
                color: Theme.textBody
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        TapTarget {
            name: "Staff of " + (root.line.name || "")
            description: root.line.staffName || ""
            active: !root.completed
            onTapped: root.pageModel.chooseStaff(root.line.id)
        }
    }

    Rectangle { width: root.width; height: 1; color: Theme.divider }
}
