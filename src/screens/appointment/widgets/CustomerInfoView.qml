import QtQuick
import Plumeo

// The customer card: avatar, name and last visit, phone and e-mail (masked until the
// passcode is given where the session may not see them), the shop's note, the history
// link and the points. The host owns the values; the card reports deleted(),
// updatePoints(total) and, with an editable note, noteEdited(text).
Item {
    id: root
    objectName: "customerInfoView"

    property string name: ""
    property string phone: ""
    property string phoneCode: ""
    property string email: ""
    property var lastVisit: undefined
    property string customerId: ""
    // Shows the bin icon, which reports deleted().
    property bool canDelete: false
    property int points: 0
    property bool emailVerified: false
    property bool phoneVerified: false
    property string avatar: ""
    property string note: ""
    // An editable note field in place of `note`, showing noteText.
    property bool hasNoteField: false
    property string noteText: ""
    property bool noteEditable: true

    signal deleted()
    signal updatePoints(int total)
    signal noteEdited(string text)

    implicitWidth: 350
    implicitHeight: column.implicitHeight + 13

    CustomerInfoModel {
        id: info
        phone: root.phone
        phoneCode: root.phoneCode
        email: root.email
        lastVisit: root.lastVisit
        points: root.points
        onPointsUpdated: (total) => root.updatePoints(total)
    }

    component Link: Text {
        id: link
        signal tapped()
        font.family: "Poppins"
        font.pixelSize: 14
        font.underline: true
        color: Theme.accentStrong
        Accessible.ignored: true
        TapTarget {
            role: Accessible.Link
            name: link.text
            ringRadius: 4
            onTapped: link.tapped()
        }
    }

    component Eye: AppImage {
        id: eye
        // What the eye reveals, for its accessible name.
        property string detail: ""
        asset: "assets/icons/ic_eye_off.svg"
        imageWidth: 20
        imageHeight: 20
        tint: Theme.textMuted
        TapTarget {
            // A wider target (40 px) around the small icon, within its own row.
            anchors.leftMargin: -10
            anchors.rightMargin: -10
            anchors.topMargin: -3
            anchors.bottomMargin: -3
            name: "Show " + eye.detail
            ringRadius: 9
            onTapped: info.reveal()
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 12

        Row {
            width: parent.width
            spacing: 10
            AppAvatar {
                size: 40
                avatar: root.avatar
                backgroundColor: Theme.accentTintStrong
            }
            Column {
                width: parent.width - 50 - (bin.visible ? bin.width + 10 : 0)
                anchors.verticalCenter: parent.verticalCenter
                // Read as one line: a screen reader's summary of a panel leaves out texts
                // of a word or two.
                Accessible.role: Accessible.StaticText
                Accessible.name: [root.name, info.lastVisitText].filter(s => s.length > 0).join(", ")
                Text {
                    objectName: "customerInfoName"
                    width: parent.width
                    text: root.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: AppTextStyles.poppinsW500(16)
                    color: Theme.text
                    Accessible.ignored: true
                }
                Text {
                    objectName: "customerInfoLastVisit"
                    text: info.lastVisitText
                    font: AppTextStyles.poppinsW400(12)
                    color: Theme.textMuted
                    Accessible.ignored: true
                }
            }
            AppImage {
                id: bin
                objectName: "customerInfoDelete"
                visible: root.canDelete
                anchors.verticalCenter: parent.verticalCenter
                asset: "assets/icons/ic_bin.svg"
                imageWidth: 22
                imageHeight: 22
                TapTarget {
                    name: "Remove customer"
                    ringRadius: 11
                    onTapped: root.deleted()
                }
            }
        }

        Row {
            width: parent.width
            Column {
                width: 55
                spacing: 6
                Repeater {
                    model: ["Phone", "Email"]
                    Text {
                        required property string modelData
                        height: 20
                        text: modelData
                        font: AppTextStyles.poppinsW400(13)
                        color: Theme.textMuted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
            Column {
                width: parent.width - 55
                spacing: 6
                Row {
                    height: 20
                    spacing: 6
                    TextEdit {
                        objectName: "customerInfoPhone"
                        readOnly: true
                        selectByMouse: true
                        text: info.phoneText
                        font: AppTextStyles.poppinsW400(14)
                        color: Theme.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    AppImage {
                        objectName: "customerInfoCopy"
                        visible: info.isShowInfo
                        asset: "assets/icons/ic_copy.svg"
                        imageWidth: 20
                        imageHeight: 20
                        TapTarget {
                            anchors.leftMargin: -10
                            anchors.rightMargin: -10
                            anchors.topMargin: -3
                            anchors.bottomMargin: -3
                            name: "Copy phone"
                            ringRadius: 8
                            onTapped: info.copyPhone()
                        }
                    }
                    AppImage {
                        objectName: "customerInfoPhoneBadge"
                        visible: root.phoneVerified && root.phone.length > 0
                        asset: "assets/icons/ic_verifed.svg"
                        imageWidth: 15
                        imageHeight: 15
                        tint: Theme.accentStrong
                    }
                    Eye { objectName: "customerInfoPhoneEye"; detail: "phone" }
                }
                Row {
                    height: 20
                    spacing: 6
                    TextEdit {
                        objectName: "customerInfoEmail"
                        readOnly: true
                        selectByMouse: true
                        text: info.emailText
                        font: AppTextStyles.poppinsW400(14)
                        color: Theme.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    AppImage {
                        objectName: "customerInfoEmailBadge"
                        visible: root.emailVerified && root.email.length > 0
                        asset: "assets/icons/ic_verifed.svg"
                        imageWidth: 15
                        imageHeight: 15
                        tint: Theme.accentStrong
                    }
                    Eye { objectName: "customerInfoEmailEye"; detail: "email" }
                }
            }
        }

        Column {
            visible: root.hasNoteField
            width: parent.width
            spacing: 6
            Text {
                text: "Add note"
                font: AppTextStyles.poppinsW400(13)
                color: Theme.textMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AppFormField {
                objectName: "customerNoteField"
                width: parent.width
                maximumLines: 2
                readOnly: !root.noteEditable
                text: root.noteText
                onEdited: (text) => root.noteEdited(text)
            }
        }

        Rectangle {
            visible: !root.hasNoteField && root.note.length > 0
            width: parent.width
            height: noteLabel.implicitHeight + 16
            color: Theme.warningTint
            border.color: Theme.warningBorder
            radius: 4
            Text {
                id: noteLabel
                objectName: "customerInfoNote"
                x: 8
                y: 8
                width: parent.width - 16
                text: root.note
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: AppTextStyles.poppinsW400(14)
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Item {
            width: parent.width
            height: 22
            Link {
                objectName: "customerInfoHistory"
                anchors.left: parent.left
                text: "Appointments History"
                onTapped: info.openHistory(root.customerId)
            }
            Link {
                objectName: "customerInfoPoints"
                anchors.right: parent.right
                text: info.pointsText
                onTapped: info.openPoints(root.customerId)
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}
