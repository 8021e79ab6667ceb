/*
 * Checks the notification settings cubit without a view: how it reads the cached shop metadata,
 * when it allows saving, and what it sends and stores. SetUp puts a known metadata record in
 * DataConstants, and each test then builds a cubit that loads from it. Edits stay in the cubit
 * until onSave() sends them and writes them back to the cache, so a cubit built after the cache is
 * filled starts from the last saved values.
 */
#include <gtest/gtest.h>

#include <QJsonObject>

#include "constants/data_constants.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "screens/settings/notification_setting/notification_setting_cubit.h"
#include "support/backend_fixture.h"
#include "support/coro_wait.h"
#include "support/wait_until.h"

namespace {

class NotificationSettings : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        DataConstants::clear();
        prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
        ShopMetadataModel m;
        m.ownerPhone = QStringLiteral("1(555) 123-4567");
        m.phoneOfQuillmere = QStringLiteral("61");  // a bare code stored by an empty field
        m.sendRemindAfter = 1500;
        // Must be in place before a test builds its cubit, since the tests read the loaded values
        // straight after construction.
        DataConstants::shopData.metadata = m;
    }
    void TearDown() override {
        DataConstants::clear();
        BackendFixture::TearDown();
    }
};

TEST_F(NotificationSettings, LoadsTheCachedShopAndReadsABareCodeAsNoNumber) {
    NotificationSettingCubit cubit;
    // The stored leading 1 becomes country 0 and is taken off the shown number; the bare 61
    // becomes country 1 with an empty number.
    EXPECT_EQ(cubit.ownerPhone(), QStringLiteral("(555) 123-4567"));
    EXPECT_EQ(cubit.ownerCountry(), 0);
    EXPECT_EQ(cubit.secondPhone(), QString());
    EXPECT_EQ(cubit.secondCountry(), 1);
    // Splitting the phones into country and number must not count as an edit, even for the bare
    // code, which would be saved differently from how it was stored.
    EXPECT_FALSE(cubit.canSave());
    // Delays: 1500 is 1 Day, 1 Hour, 0 min; choosing 5 Hours stores 1740.
    EXPECT_EQ(cubit.delayIndex("sendRemindAfter", "days"), 1);
    EXPECT_EQ(cubit.delayIndex("sendRemindAfter", "hours"), 1);
    // Replaces only the hours part: 1 day is 1440 minutes, 5 hours are 300, and together they make
    // 1740.
    cubit.chooseDelay("sendRemindAfter", "hours", 5);
    EXPECT_EQ(cubit.delay("sendRemindAfter"), 1740);
}

TEST_F(NotificationSettings, SaveIsEnabledByAnyDifference) {
    struct Case {
        const char* what;
        std::function<void(NotificationSettingCubit&)> change;
        bool enabled;
    };
    const Case cases[] = {
        {"nothing", [](NotificationSettingCubit&) {}, false},
        {"a box on",
         [](NotificationSettingCubit& c) { c.setFlag("isSendShopCancellationInApp", true); }, true},
        {"a box on and off",
         [](NotificationSettingCubit& c) {
             // The cached flag has no value at all, so ending on false has to compare equal to
             // unset; otherwise ticking and unticking a box would leave Save enabled.
             c.setFlag("isSendReviewSMS", true);
             c.setFlag("isSendReviewSMS", false);
         },
         false},
        {"a phone", [](NotificationSettingCubit& c) { c.setOwnerPhone("(555) 123-4568"); }, true},
        {"a phone and back",
         [](NotificationSettingCubit& c) {
             // Going back to the number as it was loaded must cancel the edit, so the comparison
             // is with the loaded values and not a record of whether a setter was called.
             c.setOwnerPhone("(555) 123-4568");
             c.setOwnerPhone("(555) 123-4567");
         },
         false},
        {"a country", [](NotificationSettingCubit& c) { c.setSecondCountry(0); }, true},
    };
    for (const Case& c : cases) {
        // A new cubit for each case; none of them saves, so every case starts from the same cached
        // metadata.
        NotificationSettingCubit cubit;
        c.change(cubit);
        EXPECT_EQ(cubit.canSave(), c.enabled) << c.what;
    }
}

TEST_F(NotificationSettings, CountryChangeReformatsBothWays) {
    NotificationSettingCubit cubit;
    // The same ten digits are kept through both switches: country 1 shows them plain, and country
    // 0 puts the brackets and dash back.
    cubit.setOwnerPhone(QStringLiteral("(041) 234-5678"));
    cubit.setOwnerCountry(1);
    EXPECT_EQ(cubit.ownerPhone(), QStringLiteral("0412345678"));
    cubit.setOwnerCountry(0);
    EXPECT_EQ(cubit.ownerPhone(), QStringLiteral("(041) 234-5678"));
}

TEST_F(NotificationSettings, SaveSendsThe36KeysAndStoresThemInTheCache) {
    NotificationSettingCubit cubit;
    cubit.setFlag("isSendReminderSMS", true);
    cubit.setOwnerPhone(QString());  // an empty field stores no number
    runTask(cubit.onSave());
    const LocalRequest put = lastRequest();
    EXPECT_EQ(put.method, QByteArrayLiteral("PUT"));
    const QJsonObject metadata = bodyJson(put).toObject().value("metadata").toObject();
    // All keys are sent, not just the edited ones; a setting without a value goes out as null, as
    // the untouched flag below shows.
    EXPECT_EQ(metadata.size(), 36);
    EXPECT_TRUE(metadata.value("isSendReminderSMS").toBool());
    EXPECT_TRUE(metadata.value("ownerPhone").isNull());
    // The stored bare code is cleaned up by the save: it was read as no number, so null replaces
    // it.
    EXPECT_TRUE(metadata.value("phoneOfQuillmere").isNull());
    EXPECT_TRUE(metadata.value("isSendShopCancellationInApp").isNull());
    ASSERT_TRUE(DataConstants::shopData.metadata.has_value());
    EXPECT_EQ(DataConstants::shopData.metadata->isSendReminderSMS, true);
    EXPECT_FALSE(DataConstants::shopData.metadata->ownerPhone.has_value());
    // A successful save makes the current values the new baseline, so the same cubit has nothing
    // left to save.
    EXPECT_FALSE(cubit.canSave());
    EXPECT_FALSE(DataConstants::shopMetdata.isSendReminderSMS.has_value());  // left alone
}

}  // namespace
