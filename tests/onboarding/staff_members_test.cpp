/*
 * Covers the staff step of creating a shop: when a member can be saved, what "Done" sends, and how
 * the list behaves against the local server. The shared CreateShopDataHolder links the steps: the
 * shop form and the hours step write to it, and the members step takes the owner, phone and
 * metadata from it. For the screen tests the order is fixed: save the draft, sign in so that the
 * shop is registered, write the hours, then open the members.
 */
#include <QJsonArray>
#include <QJsonObject>

#include "constants/data_constants.h"
#include "core/storage/preference_keys.h"
#include "onboarding_app.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "screens/create_shop/cubits/staff_members/create_staff_member_form.h"
#include "screens/create_shop/cubits/staff_members/staff_member_for_create_shop_cubit.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "screens/create_shop/shop_info_form.h"
#include "screens/list_shops/cubit/list_shop_cubit.h"
#include "screens/login/login_cubit.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

// Stands for a stored member; giving one to the form makes it edit instead of create.
StaffModel member(const QString& fullName, const QString& email) {
    StaffModel m;
    m.id = QStringLiteral("s-1");
    m.fullName = fullName;
    m.email = email;
    return m;
}

TEST(NewStaffMemberForm, WhenTheActionIsAllowed) {
    struct Case {
        const char* what;
        std::optional<StaffModel> staff;
        const char* name;
        const char* email;
        bool acceptable;
    };
    const QList<Case> cases{
        {"name only", std::nullopt, "Linh", "", true},
        {"spaces for a name", std::nullopt, "   ", "", false},
        {"invalid e-mail", std::nullopt, "Linh", "linh@", false},
        {"valid e-mail, trimmed", std::nullopt, " Linh ", " linh@nails.test ", true},
        {"member unchanged", member("Linh", "linh@nails.test"), " Linh", "linh@nails.test ", false},
        {"member's name changed", member("Linh", "linh@nails.test"), "Linh P", "linh@nails.test",
         true},
        {"member's e-mail changed", member("Linh", "linh@nails.test"), "Linh", "l@nails.test",
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CreateStaffMemberForm::acceptable(c.staff, c.name, c.email), c.acceptable)
            << c.what;
    }
    EXPECT_FALSE(CreateStaffMemberForm(std::nullopt, nullptr).state().acceptable);  // no change yet
    EXPECT_EQ(CreateStaffMemberForm(std::nullopt, nullptr).actionText(), "Create");
    // The presence of a member alone picks the wording; its empty e-mail plays no part.
    EXPECT_EQ(CreateStaffMemberForm(member("Linh", ""), nullptr).actionText(), "Update");
}

TEST(StaffMembersDone, BodyWithAndWithoutAPhone) {
    CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    // The holder outlives a single test, so it is emptied before and after to keep values from
    // leaking in either direction.
    draft.dispose();
    draft.industry = QStringLiteral("Barbershop");
    draft.shop = {};
    draft.shop.timezone = QStringLiteral("US/Eastern");
    draft.shop.timeOffset = QStringLiteral("-05:00");
    WorkingHoursModel monday;
    monday.day = 1;
    ShopMetadataModel metadata;
    metadata.businessHours = QList<WorkingHoursModel>{monday};
    draft.shop.metadata = metadata;

    QJsonObject body = StaffMemberForCreateShopCubit::doneBody();
    // QJsonObject returns its keys sorted, so the list is alphabetical. Without a phone there is
    // no "phone" key at all, while phoneNumber is present as null.
    EXPECT_EQ(body.keys(),
              (QStringList{"metadata", "phoneCode", "phoneNumber", "timeOffset", "timezone"}));
    EXPECT_TRUE(body.value("phoneNumber").isNull());
    EXPECT_EQ(body.value("phoneCode"), "+1");
    EXPECT_EQ(body.value("timezone"), "US/Eastern");
    const QJsonObject meta = body.value("metadata").toObject();
    EXPECT_EQ(meta.value("industry"), "Barbershop");
    // The draft's businessHours are sent under the name bookingHours, here with the one Monday
    // entry.
    EXPECT_EQ(meta.value("bookingHours").toArray().size(), 1);

    draft.phoneNumber = QStringLiteral("2015550123");
    draft.shop.metadata.reset();
    body = StaffMemberForCreateShopCubit::doneBody();
    // The full phone joins the code and the number: "+1" and "2015550123".
    EXPECT_EQ(body.value("phone"), "+12015550123");
    EXPECT_EQ(body.value("phoneNumber"), "2015550123");
    // With the metadata reset, the key for the hours is left out instead of being sent as an empty
    // list.
    EXPECT_FALSE(body.value("metadata").toObject().contains("bookingHours"));
    draft.dispose();
}

class StaffMembersApp : public OnboardingApp {
protected:
    // The demo owner without a shop registers one through "Basic Shop Information"'s draft
    // and reaches the booking-hours step.
    void registerShop() {
        start();
        CreateShopDataHolder& draft = CreateShopDataHolder::ins();
        // Has to come before the login: the saved draft is what leads the sign-in to register a
        // shop and open the hours step.
        ASSERT_TRUE(
            ShopInfoForm::save(QStringLiteral("Uma Nails"), QStringLiteral("uma@nails.test")));
        navigator().pushNamedAndRemoveAll(QStringLiteral("/login"));
        auto* login = qobject_cast<LoginCubit*>(navigator().currentPage()->holder());
        ASSERT_NE(login, nullptr);
        runTask(
            login->login(QStringLiteral("newowner@plumeo.test"), QStringLiteral("demo-newowner")));
        ASSERT_TRUE(waitRoute(QStringLiteral("/businessHoursForCreateShop"), 8000));
        // What the booking-hours step's "Next" writes before it opens the members.
        draft.shop.timezone = QStringLiteral("US/Eastern");
        draft.shop.timeOffset = QStringLiteral("-05:00");
        WorkingHoursModel monday;
        monday.day = 1;
        ShopMetadataModel metadata;
        metadata.businessHours = QList<WorkingHoursModel>{monday};
        draft.shop.metadata = metadata;
    }
    // Gives nullptr when the page on top is not held by a StaffMemberForCreateShopCubit, so
    // callers check the result before using it.
    StaffMemberForCreateShopCubit* openMembers() {
        navigator().pushNamed(QStringLiteral("/staffMemberForCreateShop"));
        waitRoute(QStringLiteral("/staffMemberForCreateShop"));
        return qobject_cast<StaffMemberForCreateShopCubit*>(navigator().currentPage()->holder());
    }
};

// From "Basic Shop Information" (no owner name) the list starts empty; a member is added
// through "New Staff Member", edited, and "Done" saves the shop and opens the main shell.
TEST_F(StaffMembersApp, AddAMemberAndFinish) {
    registerShop();
    StaffMemberForCreateShopCubit* cubit = openMembers();
    ASSERT_NE(cubit, nullptr);
    QQuickItem* done = waitItem(QStringLiteral("staffMembersDone"));
    ASSERT_NE(done, nullptr);
    tap(done);  // inactive with no member
    // The route is unchanged, which shows that the tap on the inactive button did nothing.
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/staffMemberForCreateShop"));
    shot(QStringLiteral("staff_members_empty"));

    tap(waitItem(QStringLiteral("staffMembersAddMore")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/createStaffMemberForCreateShop")));
    QQuickItem* create = waitItem(QStringLiteral("staffMemberAction"));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->property("text"), "Create");
    type(waitItem(QStringLiteral("staffMemberName")), QStringLiteral("Linh Pham"));
    type(waitItem(QStringLiteral("staffMemberEmail")), QStringLiteral("linh@"));
    tap(create);  // an invalid e-mail keeps it inactive
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/createStaffMemberForCreateShop"));
    type(waitItem(QStringLiteral("staffMemberEmail")), QStringLiteral("nails.test"));
    shot(QStringLiteral("new_staff_member"));
    tap(create);
    ASSERT_TRUE(waitRoute(QStringLiteral("/staffMemberForCreateShop")));
    // The members page stayed on the stack below the form, so the cubit fetched earlier is still
    // the one that receives the new member.
    ASSERT_TRUE(waitUntil([&] { return cubit->state().staffs.size() == 1; }));
    const QJsonObject sent =
        lastBody("POST", QStringLiteral("/scheduling/v3/scheduling/providers"));
    EXPECT_EQ(sent.value("firstName"), "Linh Pham");
    EXPECT_EQ(sent.value("email"), "linh@nails.test");
    // A UUID with its four hyphens and without braces has 36 characters.
    EXPECT_EQ(sent.value("id").toString().size(), 36);  // a new UUID

    // The row opens the member for an edit, applied at once.
    tap(waitItem(QStringLiteral("staffMemberRow0")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/createStaffMemberForCreateShop")));
    QQuickItem* update = waitItem(QStringLiteral("staffMemberAction"));
    EXPECT_EQ(update->property("text"), "Update");
    // Added to the name already in the field, giving "Linh Pham Jr".
    type(waitItem(QStringLiteral("staffMemberName")), QStringLiteral(" Jr"));
    tap(update);
    ASSERT_TRUE(waitRoute(QStringLiteral("/staffMemberForCreateShop")));
    // Read without waiting for the server, because an edit shows in the list before its request is
    // answered.
    EXPECT_EQ(cubit->state().staffs.first().getFullName(), QStringLiteral("Linh Pham Jr"));
    shot(QStringLiteral("staff_members_loaded"));

    // Needed to find the save in the server's requests, whose path ends in the shop's id.
    const QString shopId = prefs()->getString(PrefKeys::shopId).value_or(QString());
    tap(waitItem(QStringLiteral("staffMembersDone")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/mainShell"), 8000));
    const QJsonObject shop = lastBody("PUT", QStringLiteral("/v3/tenant/shops/") + shopId);
    EXPECT_EQ(shop.value("timezone"), "US/Eastern");
    // This draft has no phone, so the save carries a null phoneNumber and no "phone", and the
    // preference below falls back to "N/A".
    EXPECT_TRUE(shop.value("phoneNumber").isNull());
    EXPECT_FALSE(shop.contains("phone"));
    EXPECT_EQ(prefs()->getString(PrefKeys::shopPhone), QStringLiteral("N/A"));
    EXPECT_EQ(prefs()->getString(PrefKeys::timezone), QStringLiteral("US/Eastern"));
    // The time zone is kept in a global as well as in the preferences, and finishing has to update
    // both.
    EXPECT_EQ(shopTimezoneName, QStringLiteral("US/Eastern"));
    // The single entry is the Monday that registerShop put into the draft.
    EXPECT_EQ(DataConstants::shopMetdata.bookingHours->size(), 1);
}

// The owner named by the sign-up is created once per registration: back to the hours and
// forward again shows the members kept, without a second owner.
TEST_F(StaffMembersApp, OwnerCreatedOnceAndFailedChangesUndone) {
    registerShop();
    CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    // Must be set before the members open, because opening them is what creates the owner from the
    // draft.
    draft.ownerName = QStringLiteral("Uma Tran");
    StaffMemberForCreateShopCubit* cubit = openMembers();
    ASSERT_NE(cubit, nullptr);
    ASSERT_TRUE(waitUntil([&] { return cubit->state().staffs.size() == 1; }));
    EXPECT_EQ(cubit->state().staffs.first().firstName, QStringLiteral("Uma Tran"));
    // The address comes from the draft saved in registerShop; the test sets no e-mail for the
    // owner.
    EXPECT_EQ(cubit->state().staffs.first().email, QStringLiteral("uma@nails.test"));
    navigator().pop();
    // The pop removed the first members page, so the pointer is replaced by the cubit of the new
    // one.
    cubit = openMembers();
    ASSERT_NE(cubit, nullptr);
    // A second owner would arrive late if at all, and there is no event to wait for, so time is
    // given before counting.
    spinFor(200);
    EXPECT_EQ(cubit->state().staffs.size(), 1);
    EXPECT_EQ(requestCount("POST", QStringLiteral("/scheduling/v3/scheduling/providers")), 1);

    // A refused change goes back to the stored values with a red bar.
    const QString id = cubit->state().staffs.first().id.value_or(QString());
    // The rule has to be in place before the change, since the change sends its request without a
    // further step.
    m_server->failures().add(
        FailureRule{"PUT", QStringLiteral("/scheduling/v3/scheduling/providers/"), 1, 500});
    cubit->onModifyStaff(QString(), QStringLiteral("Someone Else"), id);
    // The new name is listed at once, before the refusal arrives. The wait for the toast then
    // marks the moment when the old values are back.
    EXPECT_EQ(cubit->state().staffs.first().getFullName(), QStringLiteral("Someone Else"));
    ASSERT_TRUE(waitUntil([&] { return !toasts().isEmpty(); }));
    EXPECT_EQ(toasts().first(), StaffMemberForCreateShopCubit::kUpdateFailed);
    EXPECT_EQ(cubit->state().staffs.first().firstName, QStringLiteral("Uma Tran"));

    // A member the server refuses to store is not listed.
    m_server->failures().add(
        FailureRule{"POST", QStringLiteral("/scheduling/v3/scheduling/providers"), 1, 500});
    // Adding works the other way round from editing: the member is listed after the server has
    // stored it, so a refusal leaves the owner alone in the list.
    runTask(cubit->onCreate(QString(), QStringLiteral("Linh")));
    EXPECT_EQ(cubit->state().staffs.size(), 1);
    // The refusal is also written to the log, which is where this case can be recognised.
    EXPECT_NE(findLog(QStringLiteral("create shop add staff failed")), nullptr);
    closeDialogs();
}

}  // namespace
