#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/forgot_pass/cubit/forgot_password_cubit.h"
#include "screens/list_shops/cubit/list_shop_cubit.h"
#include "screens/list_shops/list_shop_screen_argument.h"
#include "screens/login/login_cubit.h"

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
    return nullptr;
}

}  // namespace route_groups
