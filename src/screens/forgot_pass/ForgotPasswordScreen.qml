import QtQuick
import Plumeo

// The password reset in three steps that follow one another (user name, code, new
// password) and the success view. The steps change only through the holder's pageIndex.
Rectangle {
    id: page
    objectName: "forgotPasswordScreen"

    property var route
    readonly property ForgotPasswordCubit cubit: route ? route.holder : null
    readonly property int pageIndex: cubit ? cubit.state.pageIndex : 0
    readonly property bool loading: cubit ? cubit.state.isLoading : false
    readonly property bool success: cubit ? cubit.state.isSuccess : false
    readonly property bool tablet: DeviceClass.isTabletSize(width, height)
    readonly property string title: ForgotPasswordRules.titleFor(pageIndex)

    color: Theme.surface

    function back() {
        if (!cubit || !cubit.goBack())
            MyApp.navigator.pop()
    }

    TapHandler { onTapped: page.forceActiveFocus() }

    MyAppBar {
        id: bar
        visible: !page.tablet && !page.success
        width: parent.width
        height: visible ? 56 : 0
        title: page.title
        bottomLine: true
        backAction: page.back
    }

    Item {
        id: content
        visible: !page.success
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: page.tablet ? page.width / 2 : page.width - 16
        x: (page.width - width) / 2

        Row {
            id: header
            visible: page.tablet
            y: 24
            width: parent.width
            height: visible ? 56 : 0

            Item {
                width: 56
                height: 56
                AppImage {
                    objectName: "forgotPasswordBack"
                    anchors.centerIn: parent
                    asset: "assets/icons/ic_chevron_left.svg"
                    imageWidth: 30
                    imageHeight: 30
                    Accessible.role: Accessible.Button
                    Accessible.name: "Back"
                    TapHandler { onTapped: page.back() }
                }
            }
            Text {
                width: parent.width - 112
                height: 56
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: page.title
                font: AppTextStyles.poppinsW600(22)
                color: Theme.textHeading
                elide: Text.ElideRight
            }
            Item { width: 56; height: 56 }
        }

        Text {
            id: intro
            anchors.top: header.visible ? header.bottom : parent.top
            anchors.topMargin: 20
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.pageIndex === 0
                  ? "Please enter the email or phone number you'd like\nyour password reset information sent to"
                  : ""
            font: AppTextStyles.poppinsW400(14)
            color: Theme.textSecondary
        }

        Item {
            id: pager
            objectName: "forgotPasswordPages"
            anchors.top: intro.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true

            Row {
                x: -page.pageIndex * pager.width
                Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.Linear } }

                FillUsernameView {
                    width: pager.width
                    isLoading: page.loading
                    onSubmit: (username) => { if (page.cubit) page.cubit.submitUsername(username) }
                }

                Flickable {
                    width: pager.width
                    height: pager.height
                    contentHeight: codeLoader.height + 40
                    boundsBehavior: Flickable.StopAtBounds

                    Loader {
                        id: codeLoader
                        y: 20
                        width: Math.min(parent.width, 400)
                        x: (parent.width - width) / 2
                        // Built anew each time the step shows, so its countdown starts over.
                        active: page.pageIndex === 1
                        sourceComponent: EnterOpt {
                            showTitle: false
                            phone: page.cubit ? page.cubit.confirmedUsername : ""
                            source: page.cubit
                        }
                    }
                }

                ResetPasswordView {
                    width: pager.width
                    height: pager.height
                    isLoading: page.loading
                    onSubmit: (password) => { if (page.cubit) page.cubit.submitNewPassword(password) }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: page.success
        sourceComponent: ChangePassSuccessView { tablet: page.tablet }
    }
}
