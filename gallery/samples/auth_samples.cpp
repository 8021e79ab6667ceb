#include "gallery_sample.h"
#include "screens/list_shops/list_shop_screen_argument.h"
#include "screens/login/login_screen_argument.h"

QList<GallerySample> gallery_samples::auth() {
    return {
        {QStringLiteral("/login"), QStringLiteral("empty")},
        {QStringLiteral("/login"), QStringLiteral("prefilled"),
         [] {
             return QVariant::fromValue(
                 LoginScreenArgument{QStringLiteral("(555) 010-0001"), QStringLiteral("secret")});
         }},
        {QStringLiteral("/forgot_pass"), QStringLiteral("empty")},
        // From the settings the list shows even the demo owner's one shop.
        {QStringLiteral("/list_shop"), QStringLiteral("loaded"),
         [] { return QVariant::fromValue(ListShopScreenArgument{}); }},
    };
}
