/*
 * Checks the settings menu: which permission gate and route a tapped entry leads to, which entries
 * are listed, and when staff info is written to the preferences. Some tests build a
 * SettingPageModel directly, others load the QML pages and look items up by name; where navigation
 * matters, the model's gate and push are replaced by recorders. The tests steer the code through
 * shared state: DataConstants::role, the preferences, the window size and the cached setting
 * lists. That state has to be in place before the model or page reads it, so each test sets it
 * first.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QWindow>

#include "app/app_bottom_bar_enum.h"
#include "constants/data_constants.h"
#include "core/events/event_bus.h"
#include "core/events/staff_events.h"
#include "core/events/ui_events.h"
#include "core/storage/preference_keys.h"
#include "screens/settings/setting_model.h"
#include "screens/settings/setting_page_model.h"
#include "support/qml_finder.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"

namespace {

using T = SettingType;
using P = StaffPermissionType;

// Holds the recorders and a bare window whose size selects phone or tablet behaviour for models
// built without a page.
class SettingMenuTest : public SettingsPageFixture {
protected:
    // The lists outlive a model, so without this reset a test could read lists built under an
    // earlier test's window size.
    void SetUp() override {
        SettingsPageFixture::SetUp();
        setting_lists::resetForTests();
    }
    // The window goes before the base fixture is torn down, and the lists are dropped so that
    // later tests start without them.
    void TearDown() override {
        setting_lists::resetForTests();
        m_device.reset();
        SettingsPageFixture::TearDown();
    }
    // The model is given no window and no tablet flag, so the size of this window is what tells
    // the two layouts apart. Call it before the code that depends on the layout.
    void device(bool tablet) {
        m_device = std::make_unique<QWindow>();
        m_device->resize(tablet ? QSize(1280, 800) : QSize(390, 844));
        m_device->show();
    }
    // Wires the model's gate and navigation to the recorders.
    void record(SettingPageModel& model, bool gateLets = true) {
        // gateLets is captured by value because record() has returned by the time a tap runs the
        // gate. The action runs inside the gate, so a refused gate leaves its name in gates and
        // nothing in pushes.
        model.setGate([this, gateLets](std::function<void()> action, P permission) {
            gates.append(staffPermissionTypeName(permission));
            if (gateLets) {
                action();
            }
        });
        // Each push appends to both lists, so pushes[i] belongs to arguments[i] until a test
        // clears only one of them.
        model.setPush([this](const QString& route, const QVariant& argument) {
            pushes.append(route);
            arguments.append(argument);
        });
    }
    // An entry without a title gives an empty string instead of being skipped, so positions in the
    // result match the entries.
    static QStringList titles(const QVariantList& entries) {
        QStringList out;
        for (const QVariant& e : entries) {
            out.append(e.toMap().value("title").toString());
        }
        return out;
    }

    std::unique_ptr<QWindow> m_device;
    QStringList gates;
    QStringList pushes;
    QVariantList arguments;
};

TEST_F(SettingMenuTest, DispatcherGatesAndRoutes) {
    struct Case {
        T type;
        const char* role;
        bool tablet;
        const char* gate;  // "" for none
        const char* route;
    };
    // Role and size both matter for staffMember: Admin is gated, Staff on a phone goes straight to
    // the detail page, and Staff on a tablet opens the list route without a gate. checkinSetting
    // has its own route but shares the booking permission.
    const Case cases[] = {
        {T::staffMember, "Admin", false, "accessAllStaff", "/staffMember"},
        {T::staffMember, "Staff", false, "", "/staffMemberDetail"},
        {T::staffMember, "Staff", true, "", "/staffMember"},
        {T::services, "Admin", true, "accessService", "/serviceScreen"},
        {T::businessProfile, "Admin", false, "accessSetBusinessDetails", "/businessProfile"},
        {T::blacklist, "Admin", false, "accessSetBlacklist", "/blacklist"},
        {T::bookingSetting, "Admin", false, "accessSetBookingSetting", "/bookingSetting"},
        {T::checkinSetting, "Admin", false, "accessSetBookingSetting", "/checkinSetting"},
        {T::billing, "Admin", false, "", "/billingPage"},
        {T::calendar, "Admin", false, "", "/defaultViewSetting"},
        {T::pointsAndReward, "Admin", false, "", "/pointsAndReward"},
        {T::review, "Admin", false, "", "/googleReview"},
        {T::customers, "Admin", true, "", "/customers"},
        {T::campaignMarketing, "Admin", false, "", "/campaignMarketing"},
        {T::notificationSetting, "Admin", false, "", "/notificationSettingScreen"},
        {T::switchAccount, "Admin", false, "", "/list_shop"},
    };
    for (const Case& c : cases) {
        // Window and role are set before the model is built and tapped, so each row runs under its
        // own conditions.
        device(c.tablet);
        DataConstants::role = QString::fromLatin1(c.role);
        SettingPageModel model;
        record(model);
        // The recorders belong to the fixture and would otherwise still hold the previous row's
        // entries.
        gates.clear();
        pushes.clear();
        model.onSettingTap(static_cast<int>(c.type));
        const QString what = QStringLiteral("%1 %2 %3").arg(int(c.type)).arg(c.role).arg(c.tablet);
        // An empty gate string must become an empty list; a list holding one empty string would
        // not compare equal to it.
        EXPECT_EQ(gates, c.gate[0] ? QStringList{c.gate} : QStringList{}) << what.toStdString();
        EXPECT_EQ(pushes, QStringList{c.route}) << what.toStdString();
    }
    // A refusing gate opens nothing.
    DataConstants::role = QStringLiteral("Admin");
    SettingPageModel model;
    record(model, false);
    // Until this clear, pushes still holds "/list_shop" from the last row, which would fail the
    // check below.
    pushes.clear();
    model.onSettingTap(static_cast<int>(T::bookingSetting));
    EXPECT_TRUE(pushes.isEmpty());
}

TEST_F(SettingMenuTest, StaffDetailCarriesTheOwnIdAndCustomersOnAPhonePostsTheTab) {
    device(false);
    DataConstants::role = QStringLiteral("Staff");
    prefs()->setString(PrefKeys::staffId, QStringLiteral("staff-7"));
    SettingPageModel model;
    record(model);
    model.onSettingTap(static_cast<int>(T::staffMember));
    // Stops the test here if nothing was pushed, because the next line indexes the list.
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_EQ(arguments[0].value<StaffModel>().id, QStringLiteral("staff-7"));

    DataConstants::role = QStringLiteral("Admin");
    int posted = 0;
    // The comparison adds 1 for the customers tab and 0 for another tab, so posted counts only the
    // wanted event.
    auto sub = EventBusManager::eventBus().on<AppBottomBarEnum>(
        nullptr,
        [&](const AppBottomBarEnum& tab) { posted += tab == AppBottomBarEnum::customers; });
    pushes.clear();
    model.onSettingTap(static_cast<int>(T::customers));
    // Delivery may come after the tap returns, so the count is polled. On a tablet the same entry
    // pushes "/customers" instead.
    EXPECT_TRUE(waitUntil([&] { return posted == 1; }));
    EXPECT_TRUE(pushes.isEmpty());
}

TEST_F(SettingMenuTest, ShopCountDecidesSwitchAccount) {
    // The entry needs a count above one: "2" shows it, while "1", a missing value and the
    // non-numeric "abc" hide it.
    const std::pair<const char*, bool> cases[] = {
        {"2", true}, {"1", false}, {nullptr, false}, {"abc", false}};
    device(true);
    for (const auto& [value, shown] : cases) {
        if (value) {
            prefs()->setString(PrefKeys::shopCount, QString::fromLatin1(value));
        } else {
            // The "1" of the previous row is still stored, so the absent case has to remove it.
            prefs()->remove(PrefKeys::shopCount);
        }
        SettingPageModel model;
        EXPECT_EQ(model.showSwitchAccount(), shown) << (value ? value : "absent");
        const QStringList grid = titles(model.gridEntries());
        EXPECT_EQ(grid.contains("Switch account"), shown);
        // The last two entries stay the same whether or not "Switch account" is present, so that
        // entry must come before them.
        EXPECT_EQ(grid.mid(grid.size() - 2), (QStringList{"Contact support", "Logout"}));
    }
}

TEST_F(SettingMenuTest, ListsAreBuiltOnceAndFollowTheRole) {
    device(false);
    // This first call builds the lists for a phone, where "Customers" is left out because it has
    // its own tab.
    EXPECT_FALSE(titles(SettingPageModel().listEntries()).contains("Customers"));
    device(true);
    // Resizing alone changes nothing: the lists built for the phone are still in use until the
    // reset below.
    EXPECT_FALSE(titles(SettingPageModel().listEntries()).contains("Customers"));
    setting_lists::resetForTests();
    EXPECT_EQ(titles(SettingPageModel().listEntries()),
              (QStringList{"Business Setup", "Staff members", "Services", "SMS Credit",
                           "Booking Setting", "Check in Setting", "Default view", "Points & Reward",
                           "Customers", "Review", "Blacklist"}));
    // No reset is needed here, so unlike the window size, a role change shows at the next call.
    DataConstants::role = QStringLiteral("Staff");
    EXPECT_EQ(titles(SettingPageModel().listEntries()), QStringList{"My Profile"});
}

TEST_F(SettingMenuTest, StaffInfoIsWrittenForAStaffLoginOnly) {
    StaffModel staff;
    staff.id = QStringLiteral("s1");
    staff.phoneCode = QStringLiteral("1");
    staff.phoneNumber = QStringLiteral("15125550100");
    // As many leading characters are cut as the code has: "1" takes one off "15125550100" and
    // leaves "5125550100".
    EXPECT_EQ(SettingPageModel::staffInfoOf(staff).phoneNumber, QStringLiteral("5125550100"));
    EXPECT_EQ(SettingPageModel::staffInfoOf(staff).userId, QStringLiteral("s1"));
    // With no code there is nothing to cut, so the number is kept whole.
    staff.phoneCode.reset();
    EXPECT_EQ(SettingPageModel::staffInfoOf(staff).phoneNumber, QStringLiteral("15125550100"));
    // The code's length counts, not its digits: "61" takes two characters off "5125" although the
    // number does not start with 61.
    staff.phoneCode = QStringLiteral("61");
    staff.phoneNumber = QStringLiteral("5125");  // characters only, no check
    EXPECT_EQ(SettingPageModel::staffInfoOf(staff).phoneNumber, QStringLiteral("25"));

    device(false);
    {
        SettingPageModel owner;  // an owner's device never writes it
        EventBusManager::eventBus().fire(UpdateStaffMemberEvent{staff});
        // An absence cannot be waited for, so the event loop gets a short time in which a wrong
        // write would show up.
        spinFor(20);
        EXPECT_FALSE(prefs()->getString(PrefKeys::staffInfo));
    }
    // The owner's model went out of scope above, so only the model built under this role is there
    // to handle the next event.
    DataConstants::role = QStringLiteral("Staff");
    SettingPageModel model;
    staff.phoneCode = QStringLiteral("1");
    staff.phoneNumber = QStringLiteral("15125550100");
    EventBusManager::eventBus().fire(UpdateStaffMemberEvent{staff});
    // The value must exist before the next statement dereferences the optional.
    ASSERT_TRUE(waitUntil([&] { return prefs()->getString(PrefKeys::staffInfo).has_value(); }));
    const QJsonObject stored =
        QJsonDocument::fromJson(prefs()->getString(PrefKeys::staffInfo)->toUtf8()).object();
    EXPECT_EQ(stored.value("phoneNumber").toString(), QStringLiteral("5125550100"));
    EXPECT_EQ(stored.value("userId").toString(), QStringLiteral("s1"));
}

TEST_F(SettingMenuTest, PhoneHeaderFollowsThePreferencesAndTheListOpensEntries) {
    // Name and count are stored before the page loads; the phone is left out, which gives the
    // "N/A" checked below.
    prefs()->setString(PrefKeys::shopName, QStringLiteral("Lotus Nail Studio"));
    prefs()->setString(PrefKeys::shopCount, QStringLiteral("2"));
    load(QSize(390, 844));
    open(QStringLiteral("/settings"));
    EXPECT_EQ(item("settingShopName")->property("text").toString(), "Lotus Nail Studio");
    EXPECT_EQ(item("settingShopPhone")->property("text").toString(), "N/A");
    capture("settings_menu_phone");

    prefs()->setString(PrefKeys::shopName, QStringLiteral("Lotus Spa"));
    prefs()->setString(PrefKeys::shopPhone, QStringLiteral("5125550142"));
    // The event carries no data, so the new values must be in the preferences before it is fired
    // for the header to read them.
    EventBusManager::eventBus().fire(UpdateInfoSuccessfully{});
    ASSERT_TRUE(waitUntil(
        [&] { return item("settingShopName")->property("text").toString() == "Lotus Spa"; }));
    // The ten stored digits 5125550142 are grouped 3-3-4 for display.
    EXPECT_EQ(item("settingShopPhone")->property("text").toString(), "(512) 555-0142");

    auto* model = qobject_cast<SettingPageModel*>(
        item("SettingPage")->findChild<QObject*>("settingPageModel"));
    ASSERT_NE(model, nullptr);
    // Replaces the page's own gate and navigation, so the tap is recorded and the settings page
    // stays on top for closePage().
    record(*model);
    ASSERT_TRUE(clickText("Booking Setting"));
    EXPECT_EQ(gates, QStringList{"accessSetBookingSetting"});
    EXPECT_EQ(pushes, QStringList{"/bookingSetting"});
    closePage();

    load(QSize(1280, 800));
    open(QStringLiteral("/settings"));
    capture("settings_menu_tablet");
    EXPECT_NE(item("settingGrid"), nullptr);
    closePage();
    DataConstants::role = QStringLiteral("Staff");
    // Drops the lists built for the earlier role and phone size before the page is opened for
    // Staff.
    setting_lists::resetForTests();
    open(QStringLiteral("/settings"));
    capture("settings_menu_tablet_staff");
}

}  // namespace

namespace {

TEST_F(SettingMenuTest, ProfileMenuListsItsFourPages) {
    load(QSize(390, 844));
    open(QStringLiteral("/businessProfile"));
    for (const char* title :
         {"Business Details", "Social Media", "Business hours", "Holiday hours"}) {
        // The title is added to the message because the loop would not otherwise show which entry
        // is missing.
        EXPECT_NE(itemWithText(QString::fromLatin1(title)), nullptr) << title;
    }
    capture("business_profile_phone");
}

}  // namespace
