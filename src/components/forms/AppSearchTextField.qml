import QtQuick
import Plumeo

// The search box: each edit restarts the delay, after which search reports the trimmed
// text; the close icon (shown once the user has typed) empties the field and reports ""
// at once.
Item {
    id: root

    property alias text: field.text
    readonly property AppFormField field: field
    property string hintText: ""
    property int delay: 500
    property color fillColor: Theme.fieldFill
    property font hintStyle: AppTextStyles.poppinsW400(14)
    property color hintColor: Theme.hint
    property string iconTint: ""
    // The enabled border: none (no outline, no rounding) by default.
    property var border: ({ radius: 0, width: 0, color: "transparent" })

    readonly property bool hasText: debounce.hasText

    signal search(string text)

    implicitWidth: 200
    implicitHeight: field.implicitHeight

    SearchFieldDebounce {
        id: debounce
        delay: root.delay
        onSearch: (text) => root.search(text)
    }

    Component.onDestruction: debounce.cancel()

    AppFormField {
        id: field
        objectName: "appSearchField"
        anchors.left: parent.left
        anchors.right: parent.right
        hintText: root.hintText
        hintStyle: root.hintStyle
        hintColor: root.hintColor
        fillColor: root.fillColor
        horizontalPadding: 10
        verticalPadding: 0
        maximumLines: 1
        enabledBorder: root.border
        textAlignment: Text.AlignLeft
        enterKeyType: Qt.EnterKeyDone
        onEdited: (text) => debounce.edited(text)

        prefix: Component {
            AppImage {
                asset: "assets/icons/ic_search.svg"
                imageHeight: 20
                imageWidth: 20
                tint: root.iconTint
            }
        }
        suffix: debounce.hasText ? closeIcon : null
    }

    Component {
        id: closeIcon
        AppImage {
            objectName: "appSearchClear"
            asset: "assets/icons/ic_close.svg"
            imageHeight: 20
            imageWidth: 20
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    debounce.cancel()
                    field.text = ""
                    debounce.cleared()
                }
            }
        }
    }
}
