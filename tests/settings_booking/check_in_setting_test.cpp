/*
 * Exercises the check-in settings at two levels: most tests drive a CheckInSettingCubit directly,
 * and one clicks through the /checkinSetting page that holds such a cubit. A test first puts shop
 * metadata in place, then builds the cubit or opens the page, because the form takes its starting
 * values from that metadata. Edits are judged against the stored values to decide whether Save is
 * enabled. A save ends as a PUT to the test server, and the tests read its body back along with
 * the session copies in DataConstants and the messages recorded by m_host.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTest>

#include "constants/data_constants.h"
#include "screens/settings/check_in_setting/check_in_setting_cubit.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"

namespace {

// The baseline holds a value for each flag the cubit compares. A flag left out counts as a change,
// so a test that expects Save to start disabled needs the full set.
QJsonObject checkInSettings() {
    return QJsonObject{{"checkinPoint", 10},
                       {"isAddPointWhenCheckin", true},
                       {"isCheckinBirthDayRequired", false},
                       {"isCheckinEmailRequired", false},
                       {"isCheckinProductRequired", true},
                       {"isCheckinProviderRequired", false},
                       {"showCheckInAppointment", true}};
}

class CheckInSettingTest : public SettingsPageFixture {
protected:
    // Returns the metadata part of the newest PUT, or an empty object when nothing was sent. A
    // missing key then reads as 0 or false, so a check for false proves little unless another
    // check shows that a request went out.
    QJsonObject lastSent() const {
        const auto puts = requestsTo("PUT", QStringLiteral("/v3/tenant/shops/"));
        return puts.isEmpty() ? QJsonObject{}
                              : QJsonDocument::fromJson(puts.last().body)
                                    .object()
                                    .value("metadata")
                                    .toObject();
    }
};

TEST_F(CheckInSettingTest, FlagsStartFromTheShopAndAnAbsentOneEnablesSave) {
    useShopMetadata(checkInSettings());
    CheckInSettingCubit cubit;
    EXPECT_TRUE(cubit.state().isCheckinProductRequired);
    EXPECT_TRUE(cubit.state().isAddPointWhenCheckin);
    EXPECT_EQ(cubit.points()->text(), QStringLiteral("10"));
    EXPECT_FALSE(cubit.saveEnabled());
    cubit.onCheckinEmail();
    EXPECT_TRUE(cubit.canSave());
    // The second call flips the flag back to its stored value. Save goes off again because the
    // state is compared with the stored settings, not because edits are counted.
    cubit.onCheckinEmail();
    EXPECT_FALSE(cubit.canSave());

    QJsonObject lacking = checkInSettings();
    // An absent flag is not the same as a stored false: the form shows a definite value, the shop
    // has none, and so there is something to save at once.
    lacking.remove("isCheckinEmailRequired");
    useShopMetadata(lacking);
    EXPECT_TRUE(CheckInSettingCubit().canSave());
}

TEST_F(CheckInSettingTest, PointsTextTypedEmptiedAndSaved) {
    useShopMetadata(checkInSettings());
    CheckInSettingCubit cubit;
    cubit.points()->setText(QStringLiteral("25"));
    EXPECT_TRUE(cubit.state().changedText);
    runTask(cubit.onSave());
    // The whole object is compared, so untouched settings must be sent too, and the typed text
    // "25" must arrive as the number 25.
    EXPECT_EQ(lastSent(), (QJsonObject{{"checkinPoint", 25},
                                       {"isAddPointWhenCheckin", true},
                                       {"isCheckinBirthDayRequired", false},
                                       {"isCheckinEmailRequired", false},
                                       {"isCheckinProductRequired", true},
                                       {"isCheckinProviderRequired", false},
                                       {"showCheckInAppointment", true}}));
    // The session keeps the metadata in two places, and a save has to refresh both or later
    // readers would disagree.
    EXPECT_EQ(DataConstants::shopData.metadata->checkinPoint, 25);
    EXPECT_EQ(DataConstants::shopMetdata.checkinPoint, 25);
    EXPECT_EQ(m_host->succeeded, QStringList{"Updated checkin setting successfully"});
    // Not reset after a save.
    EXPECT_TRUE(cubit.state().changedText);

    // Emptied: Save enabled, the stored points kept.
    cubit.points()->setText(QString());
    EXPECT_TRUE(cubit.state().changedText);
    runTask(cubit.onSave());
    // The fallback is the 25 from the previous save, not the 10 the test began with.
    EXPECT_EQ(lastSent().value("checkinPoint").toInt(), 25);

    // Hidden with "Auto add point" off, its text still sent.
    cubit.points()->setText(QStringLiteral("7"));
    // Flips the flag from true to false, which takes away the points field but not its text.
    cubit.onAddPointWhenCheckin();
    runTask(cubit.onSave());
    EXPECT_EQ(lastSent().value("checkinPoint").toInt(), 7);
    EXPECT_FALSE(lastSent().value("isAddPointWhenCheckin").toBool());
}

TEST_F(CheckInSettingTest, AFailedSaveKeepsTheStoredSettings) {
    useShopMetadata(checkInSettings());
    CheckInSettingCubit cubit;
    cubit.onCheckinBirthDay();
    // The failure has to be registered before the save runs. It answers a matching PUT with status
    // 500.
    m_server->failures().add({.method = "PUT", .pathPrefix = "/v3/tenant/shops/", .status = 500});
    runTask(cubit.onSave());
    // The stored flag stays false while the form still holds true. That difference keeps Save
    // enabled, so the user can try again.
    EXPECT_EQ(DataConstants::shopMetdata.isCheckinBirthDayRequired, false);
    EXPECT_TRUE(cubit.saveEnabled());
    EXPECT_TRUE(m_host->succeeded.isEmpty());
}

TEST_F(CheckInSettingTest, ThePageTogglesTypesPointsAndSaves) {
    useShopMetadata(checkInSettings());
    // The phone size comes last, so the rest of the test runs in the 390 by 844 window.
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        load(size);
        open(QStringLiteral("/checkinSetting"));
        capture(size.width() > 1000 ? "check_in_tablet_points_on" : "check_in_phone_points_on");
        closePage();
    }
    open(QStringLiteral("/checkinSetting"));
    auto* cubit = holder<CheckInSettingCubit>();
    QQuickItem* save = item("checkInSettingSave");
    EXPECT_FALSE(save->property("active").toBool());

    clickItem(findItem(item("checkInOption0"), "optionSwitch"));
    EXPECT_TRUE(cubit->state().isCheckinEmailRequired);
    EXPECT_TRUE(save->property("active").toBool());

    QQuickItem* field = findItem(item("pointsField"), "settingTextInput");
    ASSERT_TRUE(field && field->isVisible());
    clickItem(field);
    // Puts the caret behind the stored "10", so that typing 5 gives 105 whatever spot the click
    // hit.
    QTest::keyClick(m_window, Qt::Key_End);
    typeText("5x");  // digits only
    EXPECT_EQ(cubit->points()->text(), QStringLiteral("105"));
    clickItem(save);
    // The click only starts the save. Reading the request before the success message appears could
    // find nothing sent yet.
    ASSERT_TRUE(waitUntil([&] { return !m_host->succeeded.isEmpty(); }));
    EXPECT_EQ(lastSent().value("checkinPoint").toInt(), 105);
    EXPECT_TRUE(lastSent().value("isCheckinEmailRequired").toBool());

    // Points off: the card hides.
    clickItem(findItem(item("checkInOption5"), "optionSwitch"));
    EXPECT_FALSE(item("pointsCard")->isVisible());
    capture("check_in_phone_points_off");

    // Reopened with the saved values.
    closePage();
    open(QStringLiteral("/checkinSetting"));
    // The cubit is fetched again because the earlier pointer belongs to the page that was closed.
    EXPECT_TRUE(holder<CheckInSettingCubit>()->state().isCheckinEmailRequired);
    EXPECT_EQ(holder<CheckInSettingCubit>()->points()->text(), QStringLiteral("105"));
}

TEST_F(CheckInSettingTest, AReadOnlyUserIsRefusedAndNothingIsSent) {
    prefs()->setBool(QStringLiteral("isReadOnly"), true);
    CheckInSettingCubit cubit;
    cubit.onCheckinEmail();
    cubit.save();
    // save() is not run to its end by runTask() here, so the event loop gets 50 ms in which a
    // request could show up. Without the pause the empty list would prove nothing.
    spinFor(50);
    EXPECT_TRUE(requestsTo("PUT", QStringLiteral("/v3/tenant/shops/")).isEmpty());
    EXPECT_EQ(m_host->failed, QStringList{"You don't have permission"});
}

}  // namespace
