/*
 * Exercises the screen where a member's permission switches and passcode are edited, against a
 * local server that records the requests. The cubit compares the edits with the loaded record, and
 * haveUpdate tells whether there is something to save; a successful save makes the sent record the
 * new point of comparison. The phone tests reach the page through the navigator and take the cubit
 * from it, while the tablet test places the screen itself and has the keypad come between the tap
 * and the action. The window and the session are set up before the screen opens, and edits wait
 * until initial turns false.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include "components/theme/theme.h"
#include "core/storage/preference_keys.h"
#include "routes/route_page.h"
#include "screens/settings/staff_member/cubits/staff_passcode/staff_passcode_cubit.h"
#include "screens/staff_passcode_to_action/verify_passcode_to_action_controller.h"
#include "staffgate/staff_gate_fixture.h"
#include "support/wait_until.h"

namespace {

const QString kPermissionsPath = QStringLiteral("/api/v3/tenant/permissions");

class PermissionPage : public StaffGateFixture {
protected:
    // Opens "/staffPermissions" for the member on the phone, as the owner.
    StaffPasscodeCubit* openPhonePage(const QString& memberId) {
        load(kPhoneSize);
        session(QStringLiteral("Admin"), std::nullopt, false, false);
        m_navigator->pushNamed(QStringLiteral("/staffPermissions"), memberId);
        auto* cubit = qobject_cast<StaffPasscodeCubit*>(m_navigator->currentPage()->holder());
        EXPECT_NE(cubit, nullptr);
        // ASSERT macros return void and so cannot be used in a function that returns a pointer.
        // The checks here are EXPECTs that let the function run on, which is why the wait tests
        // cubit for null again.
        EXPECT_TRUE(waitUntil([&] { return cubit && !cubit->initial(); }));
        EXPECT_TRUE(
            waitUntil([&] { return item(QStringLiteral("permissionSwitch_createBooking")); }));
        spinFor(50);
        return cubit;
    }
    bool flip(const QString& flag) { return click(QStringLiteral("permissionSwitch_") + flag); }
    // End puts the cursor behind the text already there, so the digits are appended. With an empty
    // string the call just focuses the input and places the cursor, which erasePasscode needs
    // before it, as its Backspaces go to whatever has the focus.
    void typePasscode(const QString& digits) {
        QQuickItem* input = item(QStringLiteral("appFormFieldInput"));
        input->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_End);
        typeText(digits);
    }
    void erasePasscode(int count) {
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(m_window, Qt::Key_Backspace);
        }
        QCoreApplication::processEvents();
    }
    bool saveActionBlue() const {
        return item(QStringLiteral("staffPermissionSaveAction"))
                   ->property("color")
                   .value<QColor>() == theme::colour("accentStrong");
    }
    // Loading the record uses the same path with GET, so the method filter keeps the load out of
    // the count.
    QList<LocalRequest> saves() const { return requestsTo("POST", kPermissionsPath); }
};

TEST_F(PermissionPage, SwitchesAndPasscodeFollowTheSavedRecord) {
    StaffPasscodeCubit* cubit = openPhonePage(QStringLiteral("staff-2"));
    snapshot(QStringLiteral("permissions-phone"));
    EXPECT_TRUE(item(QStringLiteral("permissionSwitch_createBooking"))->property("value").toBool());
    EXPECT_FALSE(
        item(QStringLiteral("permissionSwitch_deleteBooking"))->property("value").toBool());
    EXPECT_EQ(cubit->passcode(), QStringLiteral("2222"));
    EXPECT_FALSE(saveActionBlue());

    // A switch flipped and flipped back leaves the record as saved.
    ASSERT_TRUE(flip(QStringLiteral("deleteBooking")));
    EXPECT_TRUE(cubit->haveUpdate());
    EXPECT_TRUE(saveActionBlue());
    ASSERT_TRUE(flip(QStringLiteral("deleteBooking")));
    EXPECT_FALSE(cubit->haveUpdate());

    // Typing compares the text alone with the saved passcode.
    typePasscode(QString());
    erasePasscode(1);
    EXPECT_EQ(cubit->passcode(), QStringLiteral("222"));
    EXPECT_TRUE(cubit->haveUpdate());

    // Three digits are refused before anything is sent.
    ASSERT_TRUE(click(QStringLiteral("staffPermissionSaveAction")));
    EXPECT_EQ(m_host->failed, QStringList{StaffPasscodeCubit::kShortPasscodeText});
    EXPECT_TRUE(saves().isEmpty());

    // The refused save left "222" in the input. One more "2" gives "2222", equal to the saved
    // passcode, so the record counts as unchanged although it was edited on the way.
    typeText(QStringLiteral("2"));
    EXPECT_EQ(cubit->passcode(), QStringLiteral("2222"));
    EXPECT_FALSE(cubit->haveUpdate());
    typeText(QStringLiteral("9"));  // a fifth digit is not taken
    EXPECT_EQ(cubit->passcode(), QStringLiteral("2222"));
}

TEST_F(PermissionPage, AMemberWithoutFlagsSavesOneFlagAndTheSentRecordIsTheNewReference) {
    StaffPasscodeCubit* cubit = openPhonePage(QStringLiteral("staff-4"));
    EXPECT_FALSE(
        item(QStringLiteral("permissionSwitch_createBooking"))->property("value").toBool());
    ASSERT_TRUE(flip(QStringLiteral("createBooking")));
    typePasscode(QStringLiteral("4444"));
    ASSERT_TRUE(click(QStringLiteral("staffPermissionSaveAction")));
    ASSERT_TRUE(waitUntil([&] { return !m_host->succeeded.isEmpty(); }));
    EXPECT_EQ(m_host->succeeded, QStringList{StaffPasscodeCubit::kSavedText});
    ASSERT_EQ(saves().size(), 1);
    const QJsonObject body = bodyJson(saves().constFirst()).toObject();
    EXPECT_EQ(body.value(QStringLiteral("providerId")).toString(), QStringLiteral("staff-4"));
    EXPECT_EQ(body.value(QStringLiteral("passcode")).toString(), QStringLiteral("4444"));
    const QJsonObject flags = body.value(QStringLiteral("permissions")).toObject();
    // The body carries all 32 flags, with null for those never set. Counting the values that are
    // not null therefore gives 1, the flipped createBooking; a false sent in place of a null would
    // raise the count.
    EXPECT_EQ(flags.size(), 32);
    int set = 0;
    for (auto it = flags.begin(); it != flags.end(); ++it) {
        set += it.value().isNull() ? 0 : 1;
    }
    EXPECT_EQ(set, 1);
    EXPECT_TRUE(flags.value(QStringLiteral("createBooking")).toBool());
    EXPECT_FALSE(cubit->haveUpdate());

    // The switch goes back to off, as it was when the page opened. It still counts as a change,
    // because the comparison is now with the sent record, where the flag is on.
    ASSERT_TRUE(flip(QStringLiteral("createBooking")));
    EXPECT_TRUE(cubit->haveUpdate());
}

TEST_F(PermissionPage, ReadOnlySaveAndFailuresKeepTheEdits) {
    StaffPasscodeCubit* cubit = openPhonePage(QStringLiteral("staff-2"));
    ASSERT_TRUE(flip(QStringLiteral("deleteBooking")));
    // The preference is set after the edit and still stops the save, so it is the state at the tap
    // that counts, not the one at page load.
    prefs()->setBool(PrefKeys::isReadOnly, true);
    ASSERT_TRUE(click(QStringLiteral("staffPermissionSaveAction")));
    EXPECT_EQ(m_host->failed, QStringList{QStringLiteral("You don't have permission")});
    EXPECT_TRUE(saves().isEmpty());

    prefs()->setBool(PrefKeys::isReadOnly, false);
    m_server->failures().add({"POST", kPermissionsPath, 1, 500});
    ASSERT_TRUE(click(QStringLiteral("staffPermissionSaveAction")));
    // The list of messages is not cleared between the two attempts: the read-only refusal is the
    // first entry, and the failed request adds the second.
    ASSERT_TRUE(waitUntil([&] { return m_host->failed.size() == 2; }));
    EXPECT_EQ(m_host->failed.constLast(), StaffPasscodeCubit::kSaveFailedText);
    EXPECT_TRUE(cubit->haveUpdate());
    EXPECT_TRUE(item(QStringLiteral("permissionSwitch_deleteBooking"))->property("value").toBool());
}

TEST_F(PermissionPage, AFailedLoadShowsAnEmptyRecordThatOnlyASwitchEnables) {
    load(kPhoneSize);
    session(QStringLiteral("Admin"), std::nullopt, false, false);
    // The answer has status 200 and says success but carries no record. The cubit still leaves its
    // initial state, so the page shows switches that are off instead of loading on.
    m_server->failures().add(
        {"GET", kPermissionsPath, 1, 200, 0, false, R"({"statusCode":200,"success":true})"});
    m_navigator->pushNamed(QStringLiteral("/staffPermissions"), QStringLiteral("staff-2"));
    auto* cubit = qobject_cast<StaffPasscodeCubit*>(m_navigator->currentPage()->holder());
    ASSERT_TRUE(waitUntil([&] { return !cubit->initial(); }));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("permissionSwitch_createBooking")); }));
    spinFor(50);
    EXPECT_FALSE(item(QStringLiteral("staffPermissionLoading"))->isVisible());
    EXPECT_FALSE(
        item(QStringLiteral("permissionSwitch_createBooking"))->property("value").toBool());
    // With no record loaded, typed digits alone do not count as a change, while a flipped switch
    // does.
    typePasscode(QStringLiteral("12"));
    EXPECT_FALSE(cubit->haveUpdate());
    ASSERT_TRUE(flip(QStringLiteral("createBooking")));
    EXPECT_TRUE(cubit->haveUpdate());
}

// The tablet form: Save below the content; a changed passcode passes the keypad first,
// and the eye flips only when the gate runs it.
TEST_F(PermissionPage, TabletSaveOfAChangedPasscodeAsksTheKeypad) {
    load(kTabletSize);
    session(QStringLiteral("Admin"), std::nullopt, true, true);
    // The screen is placed without its route here, so the test makes the cubit itself and hands it
    // over as a property.
    auto cubit = std::make_unique<StaffPasscodeCubit>(QStringLiteral("staff-2"));
    QQuickItem* screen =
        place("StaffPermissionScreen { width: 800; height: 800; showSaveButton: true }",
              {{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())}});
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !cubit->initial(); }));
    spinFor(50);
    snapshot(QStringLiteral("permissions-tablet"));
    EXPECT_FALSE(item(QStringLiteral("staffPermissionSave"))->property("tappable").toBool());

    // The eye: a cancelled keypad leaves the passcode hidden.
    ASSERT_TRUE(click(QStringLiteral("staffPasscodeEye")));
    ASSERT_TRUE(waitUntil([&] { return keypad() != nullptr; }));
    keypad()->press(QStringLiteral("cancel"));
    ASSERT_TRUE(waitUntil([&] { return keypad() == nullptr; }));
    EXPECT_TRUE(screen->property("passcodeHidden").toBool());

    // The empty call focuses the input behind "2222", four Backspaces empty it, and "2580" then
    // takes its place.
    typePasscode(QString());
    erasePasscode(4);
    typeText(QStringLiteral("2580"));
    EXPECT_TRUE(cubit->haveUpdate());
    ASSERT_TRUE(click(QStringLiteral("staffPermissionSave")));
    ASSERT_TRUE(waitUntil([&] { return keypad() != nullptr; }));
    EXPECT_TRUE(saves().isEmpty());
    // These digits differ from both the old passcode "2222" and the new "2580", so the body
    // checked below shows that what is typed on the keypad does not end up in the saved record.
    for (const char* d : {"2", "4", "6", "8"}) {
        keypad()->press(QString::fromLatin1(d));
    }
    ASSERT_TRUE(waitUntil([&] { return saves().size() == 1; }));
    EXPECT_EQ(
        bodyJson(saves().constFirst()).toObject().value(QStringLiteral("passcode")).toString(),
        QStringLiteral("2580"));
    // The request is recorded before the cubit has handled the answer, so the change state needs a
    // wait of its own.
    ASSERT_TRUE(waitUntil([&] { return !cubit->haveUpdate(); }));
}

}  // namespace
