import QtQuick
import Plumeo

// "Create an account": the industry, the owner's name, the business name and the e-mail.
SignUpFrame {
    id: page
    objectName: "signUpPage"

    property var route
    readonly property SignUpCubit cubit: route ? route.holder : null

    title: "Create an account"

    Component.onCompleted: {
        if (!cubit)
            return
        yourName.setText(cubit.name)
        businessName.setText(cubit.businessName)
        email.setText(cubit.email)
    }

    Text { text: "Industry"; font: AppTextStyles.poppinsW500(14); color: Theme.textHeading }
    AppDropdownButton {
        objectName: "signUpIndustry"
        width: parent.width
        height: 48
        items: page.cubit ? page.cubit.industries : []
        selectedValue: page.cubit ? page.cubit.state.industry : undefined
        horizontalPadding: 12
        decoration: Component {
            Rectangle { radius: 8; border.width: 1; border.color: Theme.outline; color: Theme.surface }
        }
        onChanged: (item) => { if (page.cubit) page.cubit.onChangeIndustry(item) }
    }
    Item { width: 1; height: 8 }

    RequiredLabel { text: "Your name" }
    SignUpField {
        id: yourName
        objectName: "signUpName"
        hintText: "Enter your name"
        Accessible.name: "Your name"
        onEdited: (text) => { if (page.cubit) page.cubit.name = text }
    }
    Item { width: 1; height: 8 }

    RequiredLabel { text: "Business name" }
    SignUpField {
        id: businessName
        objectName: "signUpBusinessName"
        hintText: "Enter your business name"
        Accessible.name: "Business name"
        onEdited: (text) => { if (page.cubit) page.cubit.businessName = text }
    }
    Item { width: 1; height: 8 }

    RequiredLabel { text: "Email" }
    SignUpField {
        id: email
        objectName: "signUpEmail"
        hintText: "Enter your email"
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        Accessible.name: "Email"
        onEdited: (text) => { if (page.cubit) page.cubit.email = text }
    }
    Item { width: 1; height: 24 }

    AppButton {
        objectName: "signUpNext"
        centered: true
        width: parent.width
        height: 52
        radius: 8
        text: "Next"
        disabled: !(page.cubit && page.cubit.state.isEnableNextBtn)
        Accessible.role: Accessible.Button
        Accessible.name: "Next"
        onTapped: MyApp.navigator.pushNamed("/createYourLogin", page.cubit)
    }
}
