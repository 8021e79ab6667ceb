/*
 * Checks how the business profile form loads, compares, saves and reports the shop's details,
 * first through BusinessDetailCubit and then through the /businessDetails page. The same shop data
 * lives on the test server and in DataConstants, and the helpers keep the two in step before a
 * cubit is built. After construction a cubit needs setData() to fill its fields, and later edits
 * are compared with the stored shop to set canSave. A successful updateInfo() changes the server,
 * the session, the preferences and the listeners of UpdateInfoSuccessfully, while a failed one
 * must leave session and form alone. The industry list outlives a single cubit, so it is reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "constants/data_constants.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/storage/preference_keys.h"
#include "screens/settings/business_profile/business_detail_cubit.h"
#include "screens/settings/setting_model.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"

namespace {

class BusinessDetailTest : public SettingsPageFixture {
protected:
    // The reset comes before a test as well as after it, so an industry added elsewhere in the
    // same run cannot change what industries().last() or a count returns.
    void SetUp() override {
        SettingsPageFixture::SetUp();
        resetIndustries();
    }
    void TearDown() override {
        resetIndustries();
        setting_lists::resetForTests();
        SettingsPageFixture::TearDown();
    }
    // Changes the shop on the server and rebuilds the session from the same object, so a later
    // comparison of form and stored data starts out equal. Values are replaced per top-level key:
    // passing "metadata" swaps the entire metadata object rather than merging into it. A shop
    // without metadata gets a default ShopMetadataModel.
    void setShop(const QJsonObject& changes) {
        QJsonObject& shop = m_server->store().shop();
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            shop.insert(it.key(), it.value());
        }
        DataConstants::shopData = ShopModel::fromJson(shop);
        DataConstants::shopMetdata = DataConstants::shopData.metadata.value_or(ShopMetadataModel{});
    }
    // Returns the full body of the newest PUT, or an empty object when there was none, in which
    // case the fields read from it come out empty.
    QJsonObject lastPutBody() const {
        const auto puts = requestsTo("PUT", QStringLiteral("/v3/tenant/shops/"));
        return puts.isEmpty() ? QJsonObject{} : QJsonDocument::fromJson(puts.last().body).object();
    }
};

TEST_F(BusinessDetailTest, IndustryUnknownIsKeptAndNoneMeansOther) {
    QJsonObject metadata = serverShop().value("metadata").toObject();
    metadata.insert("industry", "Tattoo Parlour");
    useShopMetadata(metadata);
    BusinessDetailCubit cubit;
    cubit.setData();
    EXPECT_EQ(cubit.state().industry, QStringLiteral("Tattoo Parlour"));
    // An industry that the list lacks is added at its end, so the form can show it as a selectable
    // entry instead of losing it.
    EXPECT_EQ(industries().last(), QStringLiteral("Tattoo Parlour"));
    EXPECT_FALSE(cubit.state().canSave);
    BusinessDetailCubit again;
    again.setData();
    EXPECT_EQ(industries().count("Tattoo Parlour"), 1);  // appended once for the run

    metadata.remove("industry");
    useShopMetadata(metadata);
    BusinessDetailCubit none;
    none.setData();
    // "Other" is a display default for a missing industry. Loading alone does not enable Save,
    // even though the default differs from what is stored.
    EXPECT_EQ(none.state().industry, QStringLiteral("Other"));
    EXPECT_FALSE(none.state().canSave);
    // Adding a letter and taking it away leaves the name as it was, but makes the cubit compare
    // the form again. This time the industry counts as a difference.
    none.name()->setText(none.name()->text() + "x");
    none.name()->setText(none.name()->text().chopped(1));
    EXPECT_TRUE(none.state().canSave);  // "Other" differs from the absent stored value
}

TEST_F(BusinessDetailTest, TypingAndUndoingLeavesSaveOff) {
    BusinessDetailCubit cubit;
    cubit.setData();
    // The field shows the number formatted, while the stored and sent form is plain digits. The
    // comparison has to allow for that, or an untouched form would look changed.
    EXPECT_EQ(cubit.phone()->text(), QStringLiteral("(512) 555-0142"));
    cubit.name()->setText(cubit.name()->text() + "x");
    EXPECT_TRUE(cubit.state().canSave);
    cubit.name()->setText(cubit.name()->text().chopped(1));
    EXPECT_FALSE(cubit.state().canSave);
}

TEST_F(BusinessDetailTest, SaveSendsTheDetailsAndUpdatesTheSession) {
    // The null code lets the test see which default is sent, and the non-empty avatar makes its
    // removal a real change.
    setShop({{"phoneCode", QJsonValue::Null}, {"avatar", "https://cdn.test/logo.png"}});
    BusinessDetailCubit cubit;
    cubit.setData();
    cubit.name()->setText(QStringLiteral("Lotus Spa"));
    cubit.phone()->setText(QStringLiteral("(512) 555-0199"));
    cubit.onPickedAvatar(std::nullopt);  // "Delete"
    int infoEvents = 0;
    // Subscribed before the save so that the announcement cannot be missed.
    auto sub = EventBusManager::eventBus().on<UpdateInfoSuccessfully>(
        nullptr, [&](const UpdateInfoSuccessfully&) { ++infoEvents; });
    runTask(cubit.updateInfo());

    const QJsonObject body = lastPutBody();
    EXPECT_EQ(body.value("name").toString(), "Lotus Spa");
    // The formatting is stripped on the way out: "(512) 555-0199" becomes 5125550199.
    EXPECT_EQ(body.value("phoneNumber").toString(), "5125550199");
    // A phone code stored as null goes out as "1".
    EXPECT_EQ(body.value("phoneCode").toString(), "1");
    EXPECT_EQ(body.value("avatar").toString(), "");
    // The industry was not edited, yet it is part of the request.
    EXPECT_EQ(body.value("metadata").toObject().value("industry").toString(), "Nail Salon");

    EXPECT_EQ(DataConstants::shopData.name, QStringLiteral("Lotus Spa"));
    EXPECT_EQ(DataConstants::shopData.phoneNumber, QStringLiteral("5125550199"));
    EXPECT_EQ(prefs()->getString(PrefKeys::shopName), QStringLiteral("Lotus Spa"));
    // The preference is written as empty text and not left unset. getString() gives an optional,
    // and one without a value would not equal QString().
    EXPECT_EQ(prefs()->getString(PrefKeys::shopAvatar), QString());
    EXPECT_EQ(m_host->succeeded, QStringList{"Update business successfully"});
    // The saved values are now the ones compared against, so the unchanged form has nothing more
    // to save.
    EXPECT_FALSE(cubit.state().canSave);
    // The event may be delivered after updateInfo() has finished, so the count is waited for.
    EXPECT_TRUE(waitUntil([&] { return infoEvents == 1; }));
}

TEST_F(BusinessDetailTest, AFailedSaveKeepsFormAndSession) {
    BusinessDetailCubit cubit;
    cubit.setData();
    cubit.name()->setText(QStringLiteral("Lotus Spa"));
    m_server->failures().add({.method = "PUT", .pathPrefix = "/v3/tenant/shops/", .status = 500});
    runTask(cubit.updateInfo());
    EXPECT_EQ(m_host->failed, QStringList{"Some thing went wrong, please try again!"});
    EXPECT_TRUE(cubit.state().canSave);
    EXPECT_EQ(DataConstants::shopData.name, QStringLiteral("Lotus Nail Studio"));
    // No value at all is expected here, since the failed save must not have written the shop name.
    EXPECT_FALSE(prefs()->getString(PrefKeys::shopName));
}

TEST_F(BusinessDetailTest, EditingTheNameOnThePageChangesThePhoneHeader) {
    prefs()->setString(PrefKeys::shopName, QStringLiteral("Lotus Nail Studio"));
    load(QSize(390, 844));
    // Settings is opened first so that it lies beneath the details page and its header can be read
    // once closePage() has run.
    open(QStringLiteral("/settings"));
    open(QStringLiteral("/businessDetails"));
    capture("business_details_phone");
    QQuickItem* save = item("businessDetailSave");
    EXPECT_FALSE(save->property("active").toBool());
    clickItem(findItem(item("businessNameField"), "settingTextInput"));
    QTest::keyClick(m_window, Qt::Key_End);
    typeText(" Two");
    EXPECT_TRUE(save->property("active").toBool());
    clickItem(save);
    ASSERT_TRUE(waitUntil([&] { return !m_host->succeeded.isEmpty(); }));
    EXPECT_EQ(serverShop().value("name").toString(), "Lotus Nail Studio Two");
    closePage();
    // The header picks up the new name without the settings page being opened again, and it may
    // take a few turns of the event loop.
    ASSERT_TRUE(waitUntil([&] {
        return item("settingShopName")->property("text").toString() == "Lotus Nail Studio Two";
    }));
    load(QSize(1280, 800));
    open(QStringLiteral("/businessDetails"));
    capture("business_details_tablet");
}

TEST_F(BusinessDetailTest, ALongStoredLinkOpensAtItsStartAndTypingGoesWhereTheCaretIs) {
    const QString link =
        QStringLiteral("https://maps.example.test/place/Lotus+Nail+Studio/@30.2672,-97.7431,17z");
    // The metadata is copied and extended because setShop() replaces it as a whole. Passing just
    // the link would drop the other settings.
    QJsonObject metadata = m_server->store().shop().value("metadata").toObject();
    metadata.insert("googleMapUrl", link);
    setShop({{"metadata", metadata}});
    load(QSize(390, 844));
    open(QStringLiteral("/settings"));
    open(QStringLiteral("/businessDetails"));
    QQuickItem* input = findItem(item("mapUrlField"), "settingTextInput");
    ASSERT_NE(input, nullptr);
    // The caret is worth checking only once the link has reached the field, because an empty field
    // has its caret at 0 in any case.
    ASSERT_TRUE(waitUntil([&] { return input->property("text").toString() == link; }));
    // Position 0 keeps the start of a link wider than the phone field in view, where a caret at
    // the end would scroll it away.
    EXPECT_EQ(input->property("cursorPosition").toInt(), 0);
    clickItem(input);
    // The click sets the caret somewhere inside the link, so End is needed for "/x" to land behind
    // it.
    QTest::keyClick(m_window, Qt::Key_End);
    typeText("/x");
    EXPECT_EQ(input->property("text").toString(), link + "/x");
}

}  // namespace
