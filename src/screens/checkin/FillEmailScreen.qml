import QtQuick
import Plumeo

// The kiosk's e-mail step: the field, domain chips that append to it, and Next while the
// text is an e-mail address; Skip leaves the e-mail unset.
CheckinBaseView {
    id: page
    objectName: "FillEmailScreen"

    property var route
    readonly property CheckinCubit cubit: route ? route.holder : null
    property string email: ""
    readonly property bool compact: KioskLayout.compact(width)

    title: "What is your best email?"
    leadingIcon: "assets/icons/ic_back_grey.svg"
    skipAction: function() { page.cubit.skipStep(2) }

    Item {
        anchors.fill: parent

        NextButton {
            id: next
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            anchors.topMargin: page.height / 10
            disabled: !(page.cubit && page.cubit.emailAccepted(page.email))
            onTapped: page.cubit.emailEntered(page.email)
        }

        // On a narrow window the field fills the space left of Next and the chips below it
        // take the page's width, wrapping so that each shows whole.
        Column {
            anchors.left: parent.left
            anchors.right: page.compact ? parent.right : next.left
            anchors.leftMargin: page.compact ? 24 : 0
            anchors.rightMargin: page.compact ? 24 : 0
            anchors.top: parent.top
            anchors.topMargin: page.height / 10
            spacing: 24

            KioskTextField {
                id: field
                objectName: "emailField"
                x: page.compact ? 0 : (parent.width - width) / 2
                width: page.compact ? parent.width - next.width - 16 : page.width / 2
                placeholder: "Email"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onEdited: text => page.email = text
            }

            Flickable {
                id: chipScroller
                x: page.compact ? 0 : (parent.width - width) / 2
                width: Math.min(parent.width - (page.compact ? 0 : 16), chips.childrenRect.width)
                height: chips.childrenRect.height
                contentWidth: chips.childrenRect.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentWidth > width
                clip: true
                Flow {
                    id: chips
                    width: page.compact ? chipScroller.parent.width : 100000
                    spacing: 12
                    Repeater {
                        model: page.cubit ? page.cubit.emailSuggestions() : []
                        Rectangle {
                            required property string modelData
                            objectName: "emailChip_" + modelData
                            width: chipText.implicitWidth + 32
                            height: 52
                            radius: 26
                            color: chipArea.pressed ? Theme.fill : Theme.surface
                            border.color: Theme.outline
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData
                            Text {
                                id: chipText
                                anchors.centerIn: parent
                                text: parent.modelData
                                font: AppTextStyles.poppinsW400(20)
                                color: Theme.textSecondary
                            }
                            MouseArea {
                                id: chipArea
                                anchors.fill: parent
                                onClicked: {
                                    field.text = field.text + parent.modelData
                                    page.email = field.text
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
