import QtQuick
import Plumeo

// One tab per way of typing the user name, phone first, 31 apart; the chosen one blue
// with a 2-pixel underline.
Row {
    id: root
    objectName: "loginByTabs"

    property int current: 0
    signal tabTapped(int index)

    spacing: 31
    Accessible.role: Accessible.PageTabList
    Accessible.name: "Login by"

    Repeater {
        model: LoginFormRules.tabTitles()

        Item {
            id: tab
            required property string modelData
            required property int index
            readonly property bool chosen: root.current === index
            objectName: "loginByTab" + index
            width: label.implicitWidth
            height: label.implicitHeight + 8

            Text {
                id: label
                text: tab.modelData
                font: AppTextStyles.poppinsW500(16)
                color: tab.chosen ? Theme.accentStrong : Theme.textSecondary
                Accessible.ignored: true
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: Theme.accentStrong
                visible: tab.chosen
            }
            TapTarget {
                role: Accessible.PageTab
                name: tab.modelData
                selected: tab.chosen
                ringRadius: 4
                onTapped: root.tabTapped(tab.index)
            }
        }
    }
}
