import QtQuick
import QtQuick.Layouts
import Plumeo

// One row of a message section: the title (three shares), the check-box columns, and an
// optional trailing view.
RowLayout {
    id: root
    property string title: ""
    property string description: ""
    property bool header: false
    property var columns: []          // header: column titles; rows: keys
    property NotificationSettingCubit cubit: null
    property Component trailing: null
    // The width every row of the section keeps for its trailing view, so that the check
    // boxes of rows with and without one stand in the header's columns.
    property real trailingWidth: 0

    spacing: 8

    Column {
        Layout.fillWidth: true
        Layout.preferredWidth: 3
        Layout.alignment: Qt.AlignTop
        spacing: 2
        Text { width: parent.width; text: root.title; wrapMode: Text.Wrap; font: AppTextStyles.poppinsW600(root.header ? 16 : 14) }
        Text {
            visible: root.description.length > 0
            width: parent.width
            text: root.description
            wrapMode: Text.Wrap
            color: "#707B99"
            font: AppTextStyles.poppinsW400(12)
        }
    }
    Repeater {
        model: root.columns
        Item {
            required property string modelData
            Layout.preferredWidth: 90
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignTop
            Text {
                visible: root.header
                anchors.centerIn: parent
                text: modelData
                font: AppTextStyles.poppinsW600(14)
            }
            AppCheckbox {
                objectName: "setting_" + modelData
                visible: !root.header
                anchors.centerIn: parent
                boxShape: "square"
                value: root.cubit && !root.header && root.cubit.revision >= 0 ? root.cubit.flag(modelData) : false
                onChanged: (value) => root.cubit.setFlag(modelData, value)
            }
        }
    }
    Loader {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: Math.max(root.trailingWidth, item ? item.implicitWidth : 0)
        visible: root.trailingWidth > 0 || root.trailing !== null
        active: root.trailing !== null
        sourceComponent: root.trailing
    }
}
