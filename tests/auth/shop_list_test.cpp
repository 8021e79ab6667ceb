/*
 * Tests the shop list, from its sorting and search rules to what choosing a shop does to the
 * session. The first test works on plain lists; the others sign in through the cubit of the
 * current page and follow the app by its route, stored preferences and recorded requests. How many
 * shops the account has decides where a sign-in leads: to the list, straight into the main shell,
 * to the shop form or back out. Preferences and logs add up within a test, so several checks
 * depend on the steps before them.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <functional>

#include "constants/data_constants.h"
#include "core/storage/preference_keys.h"
#include "routes/app_navigator.h"
#include "screens/list_shops/cubit/list_shop_cubit.h"
#include "screens/list_shops/list_shop_screen_argument.h"
#include "screens/login/login_cubit.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/signed_in_app.h"
#include "support/wait_until.h"

namespace {

// A null name leaves the shop's name unset and gives it the id "none". The name is read as UTF-8
// because one test shop has an accented letter.
ShopModel shop(const char* name, const char* phone = nullptr) {
    ShopModel s;
    s.id = QString::fromUtf8(name ? name : "none");
    if (name) {
        s.name = QString::fromUtf8(name);
    }
    if (phone) {
        s.phone = QString::fromLatin1(phone);
    }
    return s;
}

// A shop without a name appears as "-", so its place in the order can be checked too.
QStringList names(const QList<ShopModel>& shops) {
    QStringList out;
    for (const ShopModel& s : shops) {
        out.append(s.name.value_or(QStringLiteral("-")));
    }
    return out;
}

TEST(ShopListOrder, SortsByCharacterCodesOfLowerCaseNamesAndSearchesNameOrPhone) {
    const QList<ShopModel> shops{shop("bamboo"), shop("Zen"),    shop("Avenue", "5125550142"),
                                 shop(nullptr),  shop("ábside"), shop("apple")};
    // In lower case "apple" comes before "avenue". The letter á has code 225, above z with 122, so
    // "ábside" ends up last and not beside "apple". The shop without a name comes first.
    EXPECT_EQ(names(ListShopCubit::sortedByName(shops)),
              (QStringList{"-", "apple", "Avenue", "bamboo", "Zen", "ábside"}));
    const QList<ShopModel> sorted = ListShopCubit::sortedByName(shops);
    struct Case {
        const char* query;
        QStringList found;
    };
    // The query is trimmed and compared without regard to case, and "0142" is found inside the
    // phone number. A blank query finds nothing rather than everything. "a" leaves out "ábside",
    // because á is a different character.
    for (const Case& c :
         {Case{"  AVE ", {"Avenue"}}, Case{"0142", {"Avenue"}},
          Case{"a", {"apple", "Avenue", "bamboo"}}, Case{"   ", {}}, Case{"nothing", {}}}) {
        EXPECT_EQ(names(ListShopCubit::matching(sorted, QString::fromUtf8(c.query))), c.found)
            << c.query;
    }
}

// Signs in through the holder, as the screen's "Login" does.
void signIn(AppNavigator& navigator, const char* user, const char* password) {
    // The sign-in screen must be the current page, since its holder is the cubit used here. A
    // failing ASSERT ends only this helper, and the test then fails at its next wait.
    auto* cubit = qobject_cast<LoginCubit*>(navigator.currentPage()->holder());
    ASSERT_NE(cubit, nullptr);
    runTask(cubit->login(QString::fromLatin1(user), QString::fromLatin1(password)));
}

TEST_F(SignedInApp, TwoShopsAreListedSearchedAndTheChosenOneStartsTheSession) {
    start();
    signIn(navigator(), "twoshops@plumeo.test", "demo-owner2");
    ASSERT_TRUE(waitRoute(QStringLiteral("/list_shop")));
    ASSERT_NE(waitItem(QStringLiteral("shopRow1")), nullptr);
    shot(QStringLiteral("list_shop_phone"));
    EXPECT_EQ(prefs()->getString(PrefKeys::shopCount), QStringLiteral("2"));
    QQuickItem* first = waitItem(QStringLiteral("shopRow0"));
    // The order ignores case here as well: by plain character codes the L of "Lotus" (76) would
    // come before the b of "bamboo" (98).
    EXPECT_EQ(first->property("modelData").toMap().value("name"), QStringLiteral("bamboo Day Spa"));

    // A search filters the rows after its pause; clearing it shows the full list again.
    type(waitItem(QStringLiteral("shopSearchField")), QStringLiteral(" LOTUS"));
    // Row 0 exists before and after the search, so the loss of row 1 is the sign that the filter
    // has run.
    ASSERT_TRUE(
        waitUntil([&] { return findItem(&window(), QStringLiteral("shopRow1")) == nullptr; }));
    QQuickItem* only = waitItem(QStringLiteral("shopRow0"));
    EXPECT_EQ(only->property("modelData").toMap().value("name"),
              QStringLiteral("Lotus Nail Studio"));

    tap(waitItem(QStringLiteral("shopRow0")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/mainShell")));
    // A depth of 1 means that neither the sign-in screen nor the list is left to go back to.
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_EQ(prefs()->getString(PrefKeys::shopId), QStringLiteral("shop-demo-1"));
    EXPECT_EQ(prefs()->getString(PrefKeys::shopName), QStringLiteral("Lotus Nail Studio"));
    EXPECT_EQ(prefs()->getString(PrefKeys::timezone), QStringLiteral("America/Chicago"));
    // getString() returns an optional, so this asks for a stored but empty text. A missing key
    // would fail.
    EXPECT_EQ(prefs()->getString(PrefKeys::shopAvatar), QString());
    EXPECT_EQ(prefs()->getString(PrefKeys::shopPhone), QStringLiteral("5125550142"));
    EXPECT_EQ(shopTimezoneName, QStringLiteral("America/Chicago"));
    EXPECT_EQ(DataConstants::shopData.id, QStringLiteral("shop-demo-1"));
    // The point-of-sale check runs after the shop choice.
    EXPECT_TRUE(waitUntil([&] {
        for (const LocalRequest& r : m_server->requests()) {
            if (r.path == QStringLiteral("/api/v3/tenant/verify-pos-sync"))
                return true;
        }
        return false;
    }));

    // Switching to the shop without a phone number leaves no earlier shop's number behind.
    navigator().pushNamed(QStringLiteral("/list_shop"),
                          QVariant::fromValue(ListShopScreenArgument{}));
    auto* list = qobject_cast<ListShopCubit*>(navigator().currentPage()->holder());
    runTask(list->getInfoShop(QStringLiteral("shop-demo-2")));
    // The list was pushed on top of the shell, so arriving at this route again shows that the
    // switch went through.
    ASSERT_TRUE(waitRoute(QStringLiteral("/mainShell")));
    EXPECT_EQ(prefs()->getString(PrefKeys::shopId), QStringLiteral("shop-demo-2"));
    // The key itself has to be gone; an empty phone number would not pass.
    EXPECT_FALSE(prefs()->getString(PrefKeys::shopPhone).has_value());
}

// A shop's name is shown as plain text: markup and pictures in it are never rendered.
TEST_F(SignedInApp, ShopNamesShowAsPlainText) {
    const QString markup = QStringLiteral("<b>Lotus</b><img src=\"http://img.test/x.png\">");
    // Put into the store before the app starts, so the list is loaded with this name from the
    // beginning.
    m_server->store().shop().insert(QStringLiteral("name"), markup);
    start();
    signIn(navigator(), "twoshops@plumeo.test", "demo-owner2");
    ASSERT_TRUE(waitRoute(QStringLiteral("/list_shop")));
    ASSERT_NE(waitItem(QStringLiteral("shopRow1")), nullptr);
    // Searches the item tree depth first for an item whose text is exactly the markup. It is a
    // std::function because the lambda calls itself by name.
    const std::function<QQuickItem*(QQuickItem*)> showing = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            if (child->property("text").toString() == markup) {
                return child;
            }
            if (QQuickItem* found = showing(child)) {
                return found;
            }
        }
        // The cast gives this return the same type as the others; a bare nullptr would not let the
        // lambda's return type be deduced.
        return static_cast<QQuickItem*>(nullptr);
    };
    QQuickItem* name = showing(window().contentItem());
    ASSERT_NE(name, nullptr);
    // The text property holds the markup whether or not it is rendered, so finding the item is not
    // enough and its format has to be checked.
    EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText);
}

TEST_F(SignedInApp, CheckinModeOpensTheKioskAndAFailedShopReadChangesNothing) {
    start(kTablet);
    // From the settings: the list shows even one shop and writes no count.
    signIn(navigator(), "owner@plumeo.test", "demo-owner");
    ASSERT_TRUE(waitRoute(QStringLiteral("/mainShell")));
    // The sign-in may have stored a count, so it is removed first. Otherwise the check below could
    // not tell an old count from one written by the list.
    prefs()->remove(PrefKeys::shopCount);
    navigator().pushNamed(QStringLiteral("/list_shop"),
                          QVariant::fromValue(ListShopScreenArgument{}));
    ASSERT_NE(waitItem(QStringLiteral("shopRow0")), nullptr);
    shot(QStringLiteral("list_shop_tablet"));
    EXPECT_FALSE(prefs()->getString(PrefKeys::shopCount).has_value());
    auto* cubit = qobject_cast<ListShopCubit*>(navigator().currentPage()->holder());

    // A shop this account does not reach (403), or a failed read: the session stays as it
    // was; only the server failure shows its message.
    m_dialogs.clear();
    // The account has no access to this shop. The stored shop, the route and the dialogs must all
    // be as they were before the call.
    runTask(cubit->getInfoShop(QStringLiteral("shop-demo-2")));
    EXPECT_EQ(prefs()->getString(PrefKeys::shopId), QStringLiteral("shop-demo-1"));
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/list_shop"));
    EXPECT_TRUE(m_dialogs.isEmpty());
    // A marker that a successful read would replace with the real name. Finding it again shows
    // that the failed read stored nothing.
    prefs()->setString(PrefKeys::shopName, QStringLiteral("kept"));
    m_server->failures().add({"GET", QStringLiteral("/v3/tenant/shops/"), 1, 500});
    runTask(cubit->getInfoShop(QStringLiteral("shop-demo-1")));
    EXPECT_EQ(prefs()->getString(PrefKeys::shopName), QStringLiteral("kept"));
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/list_shop"));
    EXPECT_EQ(m_dialogs.size(), 1);
    closeDialogs();

    // Has to be stored before the row is tapped, because the mode decides where the chosen shop
    // leads: to the kiosk's phone entry instead of the main shell.
    prefs()->setString(PrefKeys::mode, QStringLiteral("checkin"));
    // Counted before the tap, since the earlier sign-in may have made such calls. The kiosk must
    // add none to them.
    const int notificationCalls = [&] {
        int n = 0;
        for (const LocalRequest& r : m_server->requests())
            n += r.path.contains(QStringLiteral("notification")) ? 1 : 0;
        return n;
    }();
    tap(waitItem(QStringLiteral("shopRow0")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/fillPhone")));
    EXPECT_EQ(navigator().depth(), 1);
    // A call that should not happen cannot be waited for, so events run for a while to let a late
    // one show up.
    spinFor(100);
    int after = 0;
    for (const LocalRequest& r : m_server->requests())
        after += r.path.contains(QStringLiteral("notification")) ? 1 : 0;
    EXPECT_EQ(after, notificationCalls);
}

TEST_F(SignedInApp, EmptyListsAndFailedLoads) {
    start();
    // A staff member without shops is signed out at once.
    m_server->store()
        .collection(QStringLiteral("accounts"))
        .append(QJsonObject{{"id", "user-lonely"},
                            {"username", "lonely@plumeo.test"},
                            {"password", "lonely-pass"},
                            {"roles", QJsonArray{"Staff"}},
                            {"shopIds", QJsonArray{}}});
    signIn(navigator(), "lonely@plumeo.test", "lonely-pass");
    // The count covers the whole test, so the first sign-out makes 1 and the one after the failed
    // list load makes 2.
    ASSERT_TRUE(waitUntil([&] { return logCount(QStringLiteral("logout")) == 1; }));
    EXPECT_TRUE(waitRoute(QStringLiteral("/login")));
    EXPECT_FALSE(SharedPrefManager::haveSession());

    // Any failure of the list load signs out, with no dialog left over the sign-in screen.
    m_dialogs.clear();
    // Fails a single list load, so the sign-in after this one gets its real answer.
    m_server->failures().add({"GET", QStringLiteral("/v3/tenant/shop-users/my-shops"), 1, 500});
    signIn(navigator(), "owner@plumeo.test", "demo-owner");
    ASSERT_TRUE(waitUntil([&] { return logCount(QStringLiteral("logout")) == 2; }));
    EXPECT_TRUE(waitRoute(QStringLiteral("/login")));
    EXPECT_NE(findLog(QStringLiteral("list shops fetch failed")), nullptr);
    EXPECT_TRUE(m_dialogs.isEmpty());

    // An owner without shops goes to the basic shop information, with "0" shops stored.
    signIn(navigator(), "newowner@plumeo.test", "demo-newowner");
    ASSERT_TRUE(waitRoute(QStringLiteral("/enterShopInfoForRegister")));
    EXPECT_EQ(prefs()->getString(PrefKeys::shopCount), QStringLiteral("0"));
    // The form lies on top of another screen, unlike the main shell and the kiosk, which are left
    // alone at depth 1.
    EXPECT_EQ(navigator().depth(), 2);
}

}  // namespace
