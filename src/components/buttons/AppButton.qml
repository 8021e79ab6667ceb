import QtQuick
import Plumeo

// The standard button. Busy shows the busy view in place of the content; busy or
// disabled ignore taps (no press feedback either). Only disabled changes the fill.
// It sits in the Tab chain with a focus ring; Space, Return and the accessible press
// action act as a tap does.
Item {
    id: root

    property color color: Theme.accentStrong
    property color disabledColor: Theme.accentDisabled
    property real radius: 0
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real padding: 0
    property string text: ""
    property font textStyle: AppTextStyles.poppinsW500(16)
    property color textColor: Theme.onAccent
    // The label while disabled: it reads on the disabled fill.
    property color disabledTextColor: Theme.onAccentDisabled
    // A view shown before the label, 4 apart.
    property Component icon: null
    property bool centered: false
    property bool busy: false
    property bool disabled: false
    property Component busyView: defaultBusyView

    readonly property bool tappable: !busy && !disabled

    signal tapped()

    implicitWidth: content.implicitWidth + 2 * padding
    implicitHeight: content.implicitHeight + 2 * padding
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.focusable: true
    Accessible.onPressAction: if (root.tappable) root.tapped()
    Keys.onPressed: (event) => { if (KeyActivation.activates(event) && root.tappable) root.tapped() }

    Rectangle {
        id: box
        objectName: "appButtonBox"
        anchors.fill: parent
        color: root.disabled ? root.disabledColor : root.color
        radius: root.radius
        border.color: root.borderColor
        border.width: root.borderWidth

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: Theme.scrim
            opacity: tapArea.pressed ? 0.12 : 0
        }
    }

    FocusRing {
        ringRadius: root.radius
    }

    Loader {
        id: content
        objectName: "appButtonContent"
        x: root.centered ? (root.width - width) / 2 : root.padding
        y: root.centered ? (root.height - height) / 2 : root.padding
        sourceComponent: root.busy ? root.busyView : labelView
    }

    MouseArea {
        id: tapArea
        objectName: "appButtonTapArea"
        anchors.fill: parent
        enabled: root.tappable
        onClicked: root.tapped()
    }

    Component {
        id: labelView
        Row {
            spacing: 4
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.icon
                active: root.icon !== null
                visible: active
            }
            Text {
                objectName: "appButtonLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.textStyle
                color: root.disabled ? root.disabledTextColor : root.textColor
            }
        }
    }

    Component {
        id: defaultBusyView
        Loader {
            objectName: "appButtonBusy"
            width: 50
            height: 20
            source: "../dialogs/LoopingAnimation.qml"
            onLoaded: item.source = "qrc:/assets/json/loading_dot_white.json"
        }
    }
}
