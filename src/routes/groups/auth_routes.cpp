#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/forgot_pass/cubit/forgot_password_cubit.h"
#include "screens/list_shops/cubit/list_shop_cubit.h"
#include "screens/list_shops/list_shop_screen_argument.h"
#include "screens/login/login_cubit.h"
#include "screens/verify/cubit/verify_cubit.h"

namespace route_groups {

namespace {

std::unique_ptr<RoutePage> page(const RouteSettings& s, const char* qml, BaseCubit* holder) {
    return std::make_unique<RoutePage>(s.name, s.argument,
                                       RoutesManager::pageUrl(QString::fromLatin1(qml)), holder);
}

}  // namespace

std::unique_ptr<RoutePage> buildAuthRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/login")) {
        const LoginScreenArgument prefill =
            s.argument.metaType() == QMetaType::fromType<LoginScreenArgument>()
                ? s.argument.value<LoginScreenArgument>()
                : LoginScreenArgument{};
        return page(s, "screens/login/LoginScreen.qml", new LoginCubit(prefill));
    }
    if (s.name == QStringLiteral("/list_shop")) {
        const bool fromSettings =
            s.argument.metaType() == QMetaType::fromType<ListShopScreenArgument>();
        return page(s, "screens/list_shops/ListShopScreen.qml", new ListShopCubit(fromSettings));
    }
    if (s.name == QStringLiteral("/forgot_pass")) {
        return page(s, "screens/forgot_pass/ForgotPasswordScreen.qml", new ForgotPasswordCubit());
    }
    if (s.name == QStringLiteral("/verifyPhone")) {
        std::optional<VerifyPhoneNumberArg> arg;
        if (s.argument.metaType() == QMetaType::fromType<VerifyPhoneNumberArg>()) {
            arg = s.argument.value<VerifyPhoneNumberArg>();
        }
        return page(s, "screens/verify/VerifyPhoneNumber.qml", new VerifyCubit(arg));
    }
    if (s.name == QStringLiteral("/enterShopInfoForRegister")) {
        return page(s, "screens/create_shop/EnterShopInfoForRegisterPage.qml", nullptr);
    }
    return nullptr;
}

}  // namespace route_groups
