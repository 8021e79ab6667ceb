import QtQuick
import QtQuick.Layouts
import Plumeo

// One row of a message section: the title (three shares), the check-box columns, and an
// optional trailing view. On a narrow screen the columns close up and the trailing view
// goes under the row, where beside it the title had no room left.
Column {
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
    readonly property bool narrow: width < 560

    spacing: 8

    RowLayout {
        width: root.width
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
                color: Theme.textSecondary
                font: AppTextStyles.poppinsW400(12)
            }
        }
        Repeater {
            model: root.columns
            Item {
                required property string modelData
                Layout.preferredWidth: root.narrow ? 66 : 90
                Layout.preferredHeight: root.header ? Math.max(28, columnTitle.implicitHeight) : 28
                Layout.alignment: Qt.AlignTop
                Text {
                    id: columnTitle
                    visible: root.header
                    anchors.centerIn: parent
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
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
            visible: !root.narrow && (root.trailingWidth > 0 || root.trailing !== null)
            active: !root.narrow && root.trailing !== null
            sourceComponent: root.trailing
        }
    }

    Loader {
        anchors.right: parent.right
        visible: active
        active: root.narrow && root.trailing !== null
        sourceComponent: root.trailing
    }
}
