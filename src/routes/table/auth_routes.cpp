/*
 * Describes the login, sign-up and shop set-up pages as rows that pair a name with an argument
 * check, a holder function and a page. Most holder functions here compare the argument's exact
 * type and fall back to a default, so their pages open with or without an argument. The sign-up
 * steps instead borrow one SignUpCubit that travels from page to page as the argument, so it has
 * to outlive them.
 */
#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/create_shop/cubits/staff_members/create_staff_member_argument.h"
#include "screens/create_shop/cubits/staff_members/create_staff_member_form.h"
#include "screens/create_shop/cubits/staff_members/staff_member_for_create_shop_cubit.h"
#include "screens/forgot_pass/cubit/forgot_password_cubit.h"
#include "screens/get_started/get_started_cubit.h"
#include "screens/list_shops/cubit/list_shop_cubit.h"
#include "screens/list_shops/list_shop_screen_argument.h"
#include "screens/login/login_cubit.h"
#include "screens/sign_up/cubits/sign_up_cubit.h"
#include "screens/verify/cubit/verify_cubit.h"

namespace route_table {

namespace {

// A LoginScreenArgument fills the form; anything else opens it empty.
RouteHolder login(const RouteSettings& s) {
    // The exact type is compared because value() alone also accepts types that convert; without a
    // match the form starts from a default LoginScreenArgument.
    const LoginScreenArgument prefill =
        s.argument.metaType() == QMetaType::fromType<LoginScreenArgument>()
            ? s.argument.value<LoginScreenArgument>()
            : LoginScreenArgument{};
    return RouteHolder::own(std::make_unique<LoginCubit>(prefill));
}

// A ListShopScreenArgument means the list was opened from the settings.
RouteHolder listShop(const RouteSettings& s) {
    // Only the argument's type is read, not its contents: even a default ListShopScreenArgument
    // gives true, while an empty variant or a string gives false.
    const bool fromSettings =
        s.argument.metaType() == QMetaType::fromType<ListShopScreenArgument>();
    return RouteHolder::own(std::make_unique<ListShopCubit>(fromSettings));
}

RouteHolder verifyPhone(const RouteSettings& s) {
    // Kept optional so that the cubit can tell a missing argument from a default one; an argument
    // of another type leaves it empty too.
    std::optional<VerifyPhoneNumberArg> arg;
    if (s.argument.metaType() == QMetaType::fromType<VerifyPhoneNumberArg>()) {
        arg = s.argument.value<VerifyPhoneNumberArg>();
    }
    return RouteHolder::own(std::make_unique<VerifyCubit>(arg));
}

// A page of the sign-up over the holder its first page made and handed on.
RouteHolder signUpStep(const RouteSettings& s) {
    // A missing argument, or an object of another class, ends as a null pointer here, since
    // value() and qobject_cast both give null rather than fail.
    return RouteHolder::borrow(qobject_cast<SignUpCubit*>(s.argument.value<QObject*>()));
}

RouteHolder createStaffMember(const RouteSettings& s) {
    const CreateStaffMemberArgument arg =
        s.argument.metaType() == QMetaType::fromType<CreateStaffMemberArgument>()
            ? s.argument.value<CreateStaffMemberArgument>()
            : CreateStaffMemberArgument{};
    // The form gets both the staff member and the cubit from the argument; without one, both are
    // the defaults of CreateStaffMemberArgument.
    return RouteHolder::own(std::make_unique<CreateStaffMemberForm>(arg.staff, arg.cubit));
}

}  // namespace

std::vector<RouteRow> authRows() {
    namespace args = route_arguments;
    // These routes read their argument class themselves; anything else opens them plain.
    const RouteArgumentCheck anyArgument = args::none();
    // /verifyPhoneNumber and /verifyPhone are different pages: the first borrows the sign-up's
    // holder, the second owns a VerifyCubit of its own.
    return {
        {QLatin1String("/login"), anyArgument, &login,
         QLatin1String("screens/login/LoginScreen.qml")},
        {QLatin1String("/forgot_pass"), args::none(), &newHolder<ForgotPasswordCubit>,
         QLatin1String("screens/forgot_pass/ForgotPasswordScreen.qml")},
        {QLatin1String("/list_shop"), anyArgument, &listShop,
         QLatin1String("screens/list_shops/ListShopScreen.qml")},
        {QLatin1String("/signUp"), args::none(), &newHolder<SignUpCubit>,
         QLatin1String("screens/sign_up/pages/SignUpPage.qml")},
        {QLatin1String("/verifyPhoneNumber"), anyArgument, &signUpStep,
         QLatin1String("screens/sign_up/pages/VerifyYourPhoneNumber.qml")},
        {QLatin1String("/verifyPhone"), anyArgument, &verifyPhone,
         QLatin1String("screens/verify/VerifyPhoneNumber.qml")},
        {QLatin1String("/getStared"), args::none(), &newHolder<GetStartedCubit>,
         QLatin1String("screens/get_started/GetStartedPage.qml")},
        {QLatin1String("/staffMemberForCreateShop"), args::none(),
         &newHolder<StaffMemberForCreateShopCubit>,
         QLatin1String("screens/create_shop/StaffMemberForCreateShop.qml")},
        {QLatin1String("/createStaffMemberForCreateShop"), anyArgument, &createStaffMember,
         QLatin1String("screens/create_shop/CreateStaffMemberForCreateShopScreen.qml")},
        {QLatin1String("/createYourLogin"), anyArgument, &signUpStep,
         QLatin1String("screens/sign_up/pages/CreateYourLoginScreen.qml")},
        {QLatin1String("/enterShopInfoForRegister"), args::none(), nullptr,
         QLatin1String("screens/create_shop/EnterShopInfoForRegisterPage.qml")},
    };
}

}  // namespace route_table
