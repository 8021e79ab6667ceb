/*
 * Checks who may run a guarded action: verifyPasscode takes the action, the permission it needs
 * and a failure callback, and ends in one GateOutcome. The table cases set up the shop's switch,
 * role, login and window size, start the gate as a coroutine, answer the keypad if one opens, then
 * compare callbacks, toasts and requests. The single tests cover a failed load of the flags, a
 * context destroyed midway and the answers of the passcode check. The last ones save flags through
 * PermissionClient first and then see them decide for a login and for the renaming of a category.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/api/permission/permission_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "screens/settings/services/category_detail/category_detail_cubit.h"
#include "screens/settings/services/category_picker/pick_categories_model.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "screens/staff_passcode_to_action/verify_passcode_to_action_controller.h"
#include "staffgate/staff_gate_fixture.h"
#include "support/coro_wait.h"
#include "support/wait_until.h"
#include "utils/animation_loading.h"

namespace {

// The window size is how a case picks its device. On the phone a staff login is judged by its own
// flags; on the tablet the keypad can come up.
const QSize kPhone(390, 844);
const QSize kTablet(1280, 800);
const QString kPermissionsPath = QStringLiteral("/api/v3/tenant/permissions");
const QString kCheckPath = QStringLiteral("/api/v3/tenant/permissions/check");
const QString kNoPermission = QStringLiteral("You don't have permission");

// What the user does on the keypad, when it opens.
enum class Keypad {
    // The gate must decide alone. The test doesn't wait for a keypad then, and one left open at
    // the end fails the case.
    NotExpected,
    ShopPasscode,
    MemberWithFlag,
    // The refused passcode leaves the keypad open, so this case needs the cancel to come to an
    // end.
    MemberWithoutFlagThenCancel,
    Escape
};

// One row of the table: the first fields set the scene, those from outcome on are what the gate
// must have done. Rows are filled by position, so a field added in the middle shifts the values of
// every row.
struct GateCase {
    // Also the test's name in gtest, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Turns the gate on. Absent or false lets the action run even where recordCopy is true, as the
    // "off_" rows show.
    std::optional<bool> settingsCopy;
    // Counts on a tablet once settingsCopy is true: with this one absent, a staff booking and an
    // owner's action both run without a keypad.
    std::optional<bool> recordCopy;
    QString role;
    // Absent in the owner rows. An empty string is a case of its own: on a phone it is refused
    // before a request goes out.
    std::optional<QString> staffId;
    QSize size;
    StaffPermissionType permission;
    Keypad keypad;
    GateOutcome outcome;
    int actions;
    // Runs of the failure callback. Cancelling the keypad gives one; a refusal without a keypad,
    // or a keypad closed from outside, gives none.
    int failedCbs;
    // A refused passcode adds its text while the keypad is still open, so a cancelled case can
    // hold a toast too.
    QStringList failedToasts;
    // Loads of the member's own flags: one for a staff login with an id on a phone while the gate
    // is on, none in the other rows.
    int permissionLoads;
    // One for a full passcode typed in; a keypad closed untouched sends none.
    int checks;
};

class GateTable : public StaffGateFixture, public ::testing::WithParamInterface<GateCase> {};

// Presses the digits and nothing after them, so the keypad has to send the check by itself on the
// fourth one.
void enter(VerifyPasscodeToActionController& pad, const QString& digits) {
    for (const QChar d : digits) {
        pad.press(QString(d));
    }
}

TEST_P(GateTable, DecidesByShopSettingRoleAndDevice) {
    const GateCase& c = GetParam();
    load(c.size);
    session(c.role, c.staffId, c.settingsCopy, c.recordCopy);
    // Loading the page and setting up the session may send requests of their own; cleared here,
    // the counts below belong to the gate.
    m_server->clearRequests();

    int actions = 0;
    int failedCbs = 0;
    std::optional<GateOutcome> outcome;
    // The coroutine reads its captures through this closure object, so the lambda must stay a
    // named local that lives until the task is done. Calling a temporary lambda would leave the
    // captures dangling after the first suspension.
    auto gate = [&]() -> QCoro::Task<> {
        outcome = co_await StaffPasscodeToAction::verifyPasscode([&] { ++actions; }, c.permission,
                                                                 [&] { ++failedCbs; });
    };
    // The task starts at once and runs to its first suspension, with the keypad still to be
    // answered. Waiting for it here would block, since the answers come from the code below.
    QCoro::Task<> running = gate();

    if (c.keypad != Keypad::NotExpected) {
        ASSERT_TRUE(waitUntil([&] { return keypad() != nullptr; }));
        // The controller exists before the card is on screen, so both are waited for before a key
        // is pressed.
        ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("passcodeCard")) != nullptr; }));
        VerifyPasscodeToActionController& pad = *keypad();
        switch (c.keypad) {
            case Keypad::ShopPasscode:
                enter(pad, QStringLiteral("2468"));
                break;
            case Keypad::MemberWithFlag:
                enter(pad, QStringLiteral("1111"));
                break;
            case Keypad::MemberWithoutFlagThenCancel:
                enter(pad, QStringLiteral("2222"));
                // The toast marks that the answer of the check has arrived; only then can the
                // emptied entry below be tested.
                ASSERT_TRUE(waitUntil([&] { return !m_host->failed.isEmpty(); }));
                EXPECT_EQ(pad.state().length(), 0);
                EXPECT_NE(keypad(), nullptr);  // stays open for another try
                // Cancelling is an answer by the user: the outcome is Cancelled and the failure
                // callback runs.
                pad.press(QStringLiteral("cancel"));
                break;
            case Keypad::Escape:
                // Takes the route away without a result from the keypad. The outcome is Dropped
                // and neither callback runs, unlike a cancel.
                m_navigator->popTransparentRoute();
                break;
            case Keypad::NotExpected:
                break;
        }
    }
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); })) << c.name;
    EXPECT_EQ(*outcome, c.outcome) << c.name;
    EXPECT_EQ(actions, c.actions) << c.name;
    EXPECT_EQ(failedCbs, c.failedCbs) << c.name;
    EXPECT_EQ(m_host->failed, c.failedToasts) << c.name;
    EXPECT_EQ(requestsTo("GET", kPermissionsPath).size(), c.permissionLoads) << c.name;
    EXPECT_EQ(requestsTo("GET", kCheckPath).size(), c.checks) << c.name;
    // However the gate ended, it must leave no keypad and no loading overlay behind.
    EXPECT_EQ(keypad(), nullptr) << c.name;
    EXPECT_EQ(AnimationLoading::instance().content(), AnimationLoading::Content::None);
}

using P = StaffPermissionType;
using O = GateOutcome;
const QString kOwner = QStringLiteral("Admin");
const QString kStaff = QStringLiteral("Staff");
// The stand-in knows staff-1 (user-staff-1, passcode 1111) with the booking and
// time-off flags, and staff-2 (user-staff-2, passcode 2222) with three flags only.
const QString kStaffWithFlags = QStringLiteral("user-staff-1");
const QString kStaffFewFlags = QStringLiteral("user-staff-2");

// Read the rows as a chain of decisions. With settingsCopy off the action runs. With it on, an
// owner on a phone runs, and a staff login there needs the flag. On a tablet a staff login is
// refused outright for accessCustomer, while for createBooking it gets the keypad, as an owner
// does, provided recordCopy is true. For example, staff, tablet, createBooking and recordCopy
// absent gives Ran with no requests; recordCopy true opens the keypad instead.
INSTANTIATE_TEST_SUITE_P(
    Gate, GateTable,
    ::testing::Values(GateCase{"off_absent_owner_tablet",
                               std::nullopt,
                               true,
                               kOwner,
                               std::nullopt,
                               kTablet,
                               P::createBooking,
                               Keypad::NotExpected,
                               O::Ran,
                               1,
                               0,
                               {},
                               0,
                               0},
                      GateCase{"off_false_staff_phone",
                               false,
                               true,
                               kStaff,
                               kStaffFewFlags,
                               kPhone,
                               P::accessAllStaff,
                               Keypad::NotExpected,
                               O::Ran,
                               1,
                               0,
                               {},
                               0,
                               0},
                      GateCase{"off_staff_tablet_non_booking",
                               false,
                               true,
                               kStaff,
                               kStaffFewFlags,
                               kTablet,
                               P::accessCustomer,
                               Keypad::NotExpected,
                               O::Ran,
                               1,
                               0,
                               {},
                               0,
                               0},
                      GateCase{"on_owner_phone",
                               true,
                               true,
                               kOwner,
                               std::nullopt,
                               kPhone,
                               P::deleteBooking,
                               Keypad::NotExpected,
                               O::Ran,
                               1,
                               0,
                               {},
                               0,
                               0},
                      GateCase{"on_staff_phone_with_flag",
                               true,
                               true,
                               kStaff,
                               kStaffWithFlags,
                               kPhone,
                               P::addEditDeleteTimeOff,
                               Keypad::NotExpected,
                               O::Ran,
                               1,
                               0,
                               {},
                               1,
                               0},
                      GateCase{"on_staff_phone_without_flag",
                               true,
                               true,
                               kStaff,
                               kStaffFewFlags,
                               kPhone,
                               P::accessAllStaff,
                               Keypad::NotExpected,
                               O::Refused,
                               0,
                               0,
                               {kNoPermission},
                               1,
                               0},
                      GateCase{"on_staff_phone_empty_id",
                               true,
                               true,
                               kStaff,
                               QString(),
                               kPhone,
                               P::createBooking,
                               Keypad::NotExpected,
                               O::Refused,
                               0,
                               0,
                               {kNoPermission},
                               0,
                               0},
                      GateCase{"on_staff_tablet_non_booking",
                               true,
                               true,
                               kStaff,
                               kStaffWithFlags,
                               kTablet,
                               P::accessCustomer,
                               Keypad::NotExpected,
                               O::Refused,
                               0,
                               0,
                               {VerifyPasscodeToActionController::kRefusedText},
                               0,
                               0},
                      GateCase{"on_staff_tablet_booking_record_off",
                               true,
                               std::nullopt,
                               kStaff,
                               kStaffWithFlags,
                               kTablet,
                               P::createBooking,
                               Keypad::NotExpected,
                               O::Ran,
                               1,
                               0,
                               {},
                               0,
                               0},
                      GateCase{"on_owner_tablet_record_absent",
                               true,
                               std::nullopt,
                               kOwner,
                               std::nullopt,
                               kTablet,
                               P::accessAllStaff,
                               Keypad::NotExpected,
                               O::Ran,
                               1,
                               0,
                               {},
                               0,
                               0},
                      GateCase{"on_owner_tablet_shop_passcode",
                               true,
                               true,
                               kOwner,
                               std::nullopt,
                               kTablet,
                               P::accessAllStaff,
                               Keypad::ShopPasscode,
                               O::Ran,
                               1,
                               0,
                               {},
                               0,
                               1},
                      GateCase{"on_owner_tablet_member_with_flag",
                               true,
                               true,
                               kOwner,
                               std::nullopt,
                               kTablet,
                               P::accessCustomer,
                               Keypad::MemberWithFlag,
                               O::Ran,
                               1,
                               0,
                               {},
                               0,
                               1},
                      GateCase{"on_owner_tablet_refused_then_cancel",
                               true,
                               true,
                               kOwner,
                               std::nullopt,
                               kTablet,
                               P::deleteBooking,
                               Keypad::MemberWithoutFlagThenCancel,
                               O::Cancelled,
                               0,
                               1,
                               {VerifyPasscodeToActionController::kRefusedText},
                               0,
                               1},
                      GateCase{"on_staff_tablet_booking_closed_without_result",
                               true,
                               true,
                               kStaff,
                               kStaffWithFlags,
                               kTablet,
                               P::createBooking,
                               Keypad::Escape,
                               O::Dropped,
                               0,
                               0,
                               {},
                               0,
                               0}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(StaffGateFixture, OwnPermissionLoadFailureRefusesAndIsLogged) {
    load(kPhone);
    session(kStaff, kStaffWithFlags, true, true);
    // This member has the booking flag, so the refusal can come only from the load that fails with
    // 500: flags that can't be read count as not granted.
    m_server->failures().add({"GET", kPermissionsPath, 1, 500});
    int actions = 0;
    // Can be run straight to its end because a phone opens no keypad that would need pressing
    // meanwhile.
    const GateOutcome outcome = runTask(StaffPasscodeToAction::verifyPasscode(
        [&] { ++actions; }, StaffPermissionType::createBooking));
    EXPECT_EQ(outcome, GateOutcome::Refused);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(hasLog(QStringLiteral("staff permission load failed")));
    // The user sees the same text as for a missing flag; the cause goes to the log alone.
    ASSERT_EQ(m_host->failed, QStringList{kNoPermission});
    EXPECT_EQ(m_host->durations.constLast(), std::chrono::milliseconds(1000));
}

TEST_F(StaffGateFixture, ContextDestroyedDuringTheKeypadRunsNeitherStep) {
    load(kTablet);
    session(kOwner, std::nullopt, true, true);
    auto context = std::make_unique<QObject>();
    // Both callbacks add to this one counter, so zero at the end shows that neither ran.
    int calls = 0;
    std::optional<GateOutcome> outcome;
    auto gate = [&]() -> QCoro::Task<> {
        outcome = co_await StaffPasscodeToAction::verifyPasscode(
            [&] { ++calls; }, StaffPermissionType::deleteBooking, [&] { ++calls; }, context.get());
    };
    QCoro::Task<> running = gate();
    ASSERT_TRUE(waitUntil([&] { return keypad() != nullptr; }));
    // Destroyed while the gate is waiting on the keypad, so the gate has to look at the context
    // again once it resumes.
    context.reset();
    // With the context alive this key would give Cancelled and run the failure callback, as in the
    // table; here the outcome is Dropped.
    keypad()->press(QStringLiteral("cancel"));
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, GateOutcome::Dropped);
    EXPECT_EQ(calls, 0);
}

// The verifier's answer over the envelope's success and data, and a dead connection.
TEST_F(StaffGateFixture, VerifierAnswersYesOnlyForSuccessWithoutFalseData) {
    struct Row {
        const char* body;
        bool yes;
    };
    // The status is 200 throughout, so the body decides. Success must be there and true; data may
    // be missing or null, and only an explicit false turns the answer into a no. So success with
    // null data passes, while true data without a success field doesn't.
    const Row rows[] = {
        {R"({"statusCode":200,"success":true,"data":true})", true},
        {R"({"statusCode":200,"success":true})", true},
        {R"({"statusCode":200,"success":true,"data":null})", true},
        {R"({"statusCode":200,"success":true,"data":false})", false},
        {R"({"statusCode":200,"success":false,"data":true})", false},
        {R"({"statusCode":200,"data":true})", false},
    };
    for (const Row& row : rows) {
        m_server->failures().add({"GET", kCheckPath, 1, 200, 0, false, row.body});
        EXPECT_EQ(runTask(StaffPasscodeToAction::checkPasscode(QStringLiteral("2468"),
                                                               StaffPermissionType::createBooking)),
                  row.yes)
            << row.body;
    }
    // An error status without a prepared body must also come out as a plain no, not as an
    // exception or a hanging task.
    m_server->failures().add({"GET", kCheckPath, 1, 503});
    EXPECT_FALSE(runTask(StaffPasscodeToAction::checkPasscode(QStringLiteral("2468"),
                                                              StaffPermissionType::createBooking)));
    // The pointer is null from here on, so nothing below may use the server's helpers.
    m_server.reset();  // nothing listens any more
    EXPECT_FALSE(runTask(StaffPasscodeToAction::checkPasscode(QStringLiteral("2468"),
                                                              StaffPermissionType::createBooking)));
    // The overlay must be gone after the failed calls too, or it would stay over the page.
    EXPECT_EQ(AnimationLoading::instance().content(), AnimationLoading::Content::None);
}

}  // namespace

namespace {

// The page saves under the member's id; a staff login asks with its user id.
TEST_F(StaffGateFixture, StaffLoginReadsTheFlagsSavedUnderItsMemberId) {
    const auto client = getIt().get<PermissionClient>();
    PermissionUserInfo info;
    // The flags are saved under staff-3, while the login below is user-staff-3. The gate passes
    // only if the two ids are matched to the same member.
    info.providerId = QStringLiteral("staff-3");
    info.passcode = QStringLiteral("3333");
    // The flags not named keep their defaults, which is why accessService is refused further down.
    info.permissions = Permission{.accessAllStaff = true};
    const auto saved = runTask(client->saveStaffPermission(info));
    // Makes sure the flags really were stored; otherwise the refusal below could pass for the
    // wrong reason.
    ASSERT_EQ(saved.success, std::optional<bool>(true));

    load(kPhone);
    session(kStaff, QStringLiteral("user-staff-3"), true, true);
    int actions = 0;
    EXPECT_EQ(runTask(StaffPasscodeToAction::verifyPasscode([&] { ++actions; },
                                                            StaffPermissionType::accessAllStaff)),
              GateOutcome::Ran);
    EXPECT_EQ(runTask(StaffPasscodeToAction::verifyPasscode([&] { ++actions; },
                                                            StaffPermissionType::accessService)),
              GateOutcome::Refused);
    // One from the first call; the refused one must not have added to it.
    EXPECT_EQ(actions, 1);
}

}  // namespace

namespace {

// A category is renamed only past the gate of the category's edits, from its own page
// and from the service form's picker alike.
TEST_F(StaffGateFixture, RenamingACategoryAsksForTheEditPermission) {
    const auto platform = getIt().get<PlatformPlumeoAIClient>();
    auto categoriesCall = platform->getCategoryServices();
    // A failed call gives an empty list here, which the assertion below turns into a failure
    // before first() is reached.
    const QList<ServiceCategoryDTO> categories =
        runTask(std::move(categoriesCall)).data.value_or(QList<ServiceCategoryDTO>());
    ASSERT_FALSE(categories.isEmpty());
    const ServiceCategoryDTO first = categories.first();
    const QString path =
        QStringLiteral("/scheduling/v3/scheduling/catalogs/") + first.id.value_or(QString());
    const auto client = getIt().get<PermissionClient>();
    load(kPhone);
    // The session is set once while the flags change with each case, so the gate has to read them
    // afresh and not keep those of the first case.
    session(kStaff, QStringLiteral("user-staff-3"), true, true);

    // Both rows may open the services; they differ in the edit flag alone, so that flag must be
    // what allows the rename.
    const struct {
        const char* what;
        Permission permissions;
        bool renamed;
    } cases[] = {
        {"access to services only", Permission{.accessService = true}, false},
        {"with the edit permission",
         Permission{.accessService = true, .accessEditServiceDetail = true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PermissionUserInfo info;
        info.providerId = QStringLiteral("staff-3");
        info.passcode = QStringLiteral("3333");
        info.permissions = c.permissions;
        ASSERT_EQ(runTask(client->saveStaffPermission(info)).success, std::optional<bool>(true));
        // Comes after the save, so what is counted below was sent by the page and the picker.
        m_server->clearRequests();

        CategoryDetailCubit page(first);
        page.setName(QStringLiteral("Hands"));
        page.save(0);
        // save() is not awaited here, and a refused rename sends no request to wait for, so a
        // fixed time passes before counting.
        spinFor(200);
        EXPECT_EQ(requestsTo("PUT", path).size(), c.renamed ? 1 : 0);

        // Declared before the picker, which is given its address, so it is destroyed after the
        // picker.
        ServiceDetailCubit service(categories, std::nullopt);
        PickCategoriesModel picker;
        picker.setHolder(&service);
        ASSERT_FALSE(picker.shown().isEmpty());
        // The picker's first entry need not be the category renamed above, so the path is made
        // from the entry itself.
        const QString pickedPath = QStringLiteral("/scheduling/v3/scheduling/catalogs/") +
                                   picker.shown().first().id.value_or(QString());
        // If it is the same category, the page's own PUT is already recorded. With the edit flag
        // the count then goes from 1 to 2, and the difference is still the one the picker sent.
        const qsizetype before = requestsTo("PUT", pickedPath).size();
        picker.openModify(0);
        picker.setModifyName(QStringLiteral("Feet"));
        // This one returns its task, so it is run to its end and needs no fixed wait.
        runTask(picker.modifyDone());
        EXPECT_EQ(requestsTo("PUT", pickedPath).size() - before, c.renamed ? 1 : 0);
    }
}

}  // namespace
