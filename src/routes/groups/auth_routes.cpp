/*
 * Builds the pages for signing in, signing up, choosing a shop and entering staff while a shop is
 * created. The builder compares the route name with one literal after another, and the match makes
 * the page along with the state holder it needs. Where a holder takes route data, the argument's
 * type is checked first and a missing or different one falls back to a default. The later sign-up
 * steps make no holder and work on the one passed to them, so it must exist before they are
 * opened.
 */
#include "routes/route_groups.h"
#include "routes/route_page.h"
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

namespace route_groups {

namespace {

// The path is read as Latin-1, so it must stay within that character set. A null holder is
// allowed, for a page that gets none from its route.
std::unique_ptr<RoutePage> page(const RouteSettings& s, const char* qml, BaseCubit* holder) {
    return std::make_unique<RoutePage>(s.name, s.argument,
                                       RoutesManager::pageUrl(QString::fromLatin1(qml)), holder);
}

// A page of the sign-up over the holder its first page made and handed on.
std::unique_ptr<RoutePage> signUpStep(const RouteSettings& s, const char* qml) {
    // The argument must carry a SignUpCubit as a QObject pointer; with anything else the cast
    // gives null and the step is built without a holder.
    auto* cubit = qobject_cast<SignUpCubit*>(s.argument.value<QObject*>());
    // The fourth argument is for a holder made for this page, the fifth for one it shares.
    // Swapping them would treat the state of the whole sign-up as belonging to a single step.
    return std::make_unique<RoutePage>(
        s.name, s.argument, RoutesManager::pageUrl(QString::fromLatin1(qml)), nullptr, cubit);
}

}  // namespace

std::unique_ptr<RoutePage> buildAuthRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/login")) {
        // The type must match exactly, because value() on another type could convert or silently
        // give a default.
        const LoginScreenArgument prefill =
            s.argument.metaType() == QMetaType::fromType<LoginScreenArgument>()
                ? s.argument.value<LoginScreenArgument>()
                : LoginScreenArgument{};
        return page(s, "screens/login/LoginScreen.qml", new LoginCubit(prefill));
    }
    if (s.name == QStringLiteral("/list_shop")) {
        // The argument's type alone is the signal: its contents are not read here, so even a
        // default ListShopScreenArgument makes this true.
        const bool fromSettings =
            s.argument.metaType() == QMetaType::fromType<ListShopScreenArgument>();
        return page(s, "screens/list_shops/ListShopScreen.qml", new ListShopCubit(fromSettings));
    }
    if (s.name == QStringLiteral("/forgot_pass")) {
        return page(s, "screens/forgot_pass/ForgotPasswordScreen.qml", new ForgotPasswordCubit());
    }
    if (s.name == QStringLiteral("/verifyPhone")) {
        // Left unset when no such argument came, so the holder can tell that case from an argument
        // with empty fields.
        std::optional<VerifyPhoneNumberArg> arg;
        if (s.argument.metaType() == QMetaType::fromType<VerifyPhoneNumberArg>()) {
            arg = s.argument.value<VerifyPhoneNumberArg>();
        }
        return page(s, "screens/verify/VerifyPhoneNumber.qml", new VerifyCubit(arg));
    }
    if (s.name == QStringLiteral("/enterShopInfoForRegister")) {
        return page(s, "screens/create_shop/EnterShopInfoForRegisterPage.qml", nullptr);
    }
    if (s.name == QStringLiteral("/signUp")) {
        return page(s, "screens/sign_up/pages/SignUpPage.qml", new SignUpCubit());
    }
    if (s.name == QStringLiteral("/createYourLogin")) {
        return signUpStep(s, "screens/sign_up/pages/CreateYourLoginScreen.qml");
    }
    if (s.name == QStringLiteral("/verifyPhoneNumber")) {
        return signUpStep(s, "screens/sign_up/pages/VerifyYourPhoneNumber.qml");
    }
    if (s.name == QStringLiteral("/staffMemberForCreateShop")) {
        return page(s, "screens/create_shop/StaffMemberForCreateShop.qml",
                    new StaffMemberForCreateShopCubit());
    }
    if (s.name == QStringLiteral("/createStaffMemberForCreateShop")) {
        // Opened without an argument, the form gets the default staff and cubit of an empty
        // CreateStaffMemberArgument.
        const CreateStaffMemberArgument arg =
            s.argument.metaType() == QMetaType::fromType<CreateStaffMemberArgument>()
                ? s.argument.value<CreateStaffMemberArgument>()
                : CreateStaffMemberArgument{};
        return page(s, "screens/create_shop/CreateStaffMemberForCreateShopScreen.qml",
                    new CreateStaffMemberForm(arg.staff, arg.cubit));
    }
    if (s.name == QStringLiteral("/getStared")) {
        return page(s, "screens/get_started/GetStartedPage.qml", new GetStartedCubit());
    }
    return nullptr;
}

}  // namespace route_groups
