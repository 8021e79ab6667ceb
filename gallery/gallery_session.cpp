/*
 * Signs in through the application's own API clients and fills the preferences, the role and the
 * current session from the answers. signIn goes from the login to the list of shops and on to the
 * first shop's full record. The login is stored before the shops are asked for, so its tokens are
 * in place for those requests. Any missing answer ends the sequence with an exception.
 */
#include "gallery_session.h"

#include <QJsonObject>
#include <stdexcept>

#include "constants/data_constants.h"
#include "core/api/auth/auth_api_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/session/session.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"

namespace {

struct DemoLogin {
    QString username;
    QString password;
};

// The stand-in's seeded demo accounts.
DemoLogin demoLogin(bool asStaff) {
    if (asStaff) {
        return {QStringLiteral("staff@plumeo.test"), QStringLiteral("demo-staff")};
    }
    return {QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")};
}

// Built outside the coroutine: GCC 12 mishandles text literals in a co_await expression.
QJsonObject signInBody(bool asStaff) {
    const DemoLogin demo = demoLogin(asStaff);
    return QJsonObject{{QStringLiteral("username"), demo.username},
                       {QStringLiteral("password"), demo.password}};
}

// A missing token is stored as empty text, which replaces the one from the login before. The role
// goes to the preferences and to DataConstants::role, and the two have to agree; a login without
// the exact role "Staff" counts as "Admin".
void storeLogin(SharedPrefManager& prefs, const LoginModel& login) {
    prefs.setString(PrefKeys::accessToken, login.accessToken.value_or(QString()));
    prefs.setString(PrefKeys::refreshToken, login.refreshToken.value_or(QString()));
    prefs.setString(PrefKeys::mode, QStringLiteral("calendar"));
    const QStringList roles = login.roles.value_or(QStringList());
    if (roles.contains(QStringLiteral("Staff"))) {
        const QString userId = login.userId.value_or(QString());
        prefs.setString(PrefKeys::role, QStringLiteral("Staff"));
        prefs.setString(PrefKeys::staffId, userId);
        prefs.setString(PrefKeys::loginUserId, userId);
        DataConstants::role = QStringLiteral("Staff");
    } else {
        prefs.setString(PrefKeys::role, QStringLiteral("Admin"));
        DataConstants::role = QStringLiteral("Admin");
    }
    // Independent of the role: a staff login can be read-only as well. Stored as false when the
    // role is absent, so an earlier true does not stay.
    prefs.setBool(PrefKeys::isReadOnly, roles.contains(QStringLiteral("ReadOnly")));
}

void storeShop(SharedPrefManager& prefs, const ShopModel& shop) {
    prefs.setString(PrefKeys::shopId, shop.id.value_or(QString()));
    prefs.setString(PrefKeys::timezone, shop.timezone.value_or(QString()));
    prefs.setString(PrefKeys::shopName, shop.name.value_or(QString()));
    prefs.setString(PrefKeys::shopAvatar, shop.avatar.value_or(QString()));
    Session::current().setShop(shop);
    if (shop.phoneNumber) {
        prefs.setString(PrefKeys::shopPhone, *shop.phoneNumber);
    }
}

}  // namespace

QCoro::Task<> gallery_session::signIn(bool asStaff) {
    const auto auth = getIt().get<AuthApiClient>();
    const auto answer = co_await auth->login(signInBody(asStaff));
    // Tested before anything is stored, so a refused sign-in leaves the preferences as they were.
    if (!answer.data || !answer.data->accessToken) {
        throw std::runtime_error(std::string("the demo sign-in was refused"));
    }
    const auto prefs = getIt().get<SharedPrefManager>();
    storeLogin(*prefs, *answer.data);

    const auto tenant = getIt().get<ReviewApiClient>();
    BaseResponse<QList<ShopModel>> shops;
    // The staff call needs the user's id, while the owner's call takes no argument.
    if (asStaff) {
        shops = co_await tenant->getListShopsWithStaff(DataConstants::loginUserId());
    } else {
        shops = co_await tenant->getMyShops();
    }
    // The order matters: the list must exist before it is asked for its size, and constFirst may
    // not be called on an empty list. The id is dereferenced further down.
    if (!shops.data || shops.data->isEmpty() || !shops.data->constFirst().id) {
        throw std::runtime_error("the demo login has no shop");
    }
    prefs->setString(PrefKeys::shopCount, QString::number(shops.data->size()));
    // The list entry serves for its id alone; what storeShop writes comes from this separate, full
    // record.
    const auto shop = co_await tenant->getInfoShop(*shops.data->constFirst().id);
    if (!shop.data) {
        throw std::runtime_error("the demo shop could not be read");
    }
    storeShop(*prefs, *shop.data);
}
