/*
 * Covers the shop's social media links from loading to saving, through SocialMediaCubit and the
 * /socialMedia page. getSocialMedia() fetches the stored links and merges in the known networks
 * that are missing, and the entries and their text controllers then share the same index. Switches
 * and typed addresses are compared with the stored list to decide whether saving is possible.
 * onSave() refuses an enabled link without an address, and otherwise posts the list, which becomes
 * the new basis for comparison. A failed load must block saving altogether.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "screens/settings/social_media/social_media_cubit.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"

namespace {

// Leaving out url gives a link with no address at all, as opposed to one with empty text.
SocialMediaModel link(const char* type, bool on, std::optional<QString> url = std::nullopt) {
    return SocialMediaModel{on, QString::fromLatin1(type), std::move(url)};
}

class SocialMediaTest : public SettingsPageFixture {
protected:
    // Stores links through the stand-in's own save route.
    void storeLinks(const QList<SocialMediaModel>& links) {
        SocialMediaCubit cubit;
        runTask(cubit.getSocialMedia());
        QJsonArray array;
        for (const auto& l : links) {
            array.append(l.toJson());
        }
        auto client = getIt().get<AuthApiClient>();
        runTask(client->updateInfoMediaSocial(QJsonObject{{"socialMedias", array}}));
    }
    // Finds the newest POST whose path ends in "/social" by searching from the back, so other
    // POSTs in between do not matter. The result is an empty array when there was none, which the
    // tests use to show that nothing was sent.
    QJsonArray lastSent() const {
        const auto posts = requestsTo("POST", QString());
        for (auto it = posts.crbegin(); it != posts.crend(); ++it) {
            if (it->path.endsWith("/social")) {
                return QJsonDocument::fromJson(it->body).object().value("socialMedias").toArray();
            }
        }
        return {};
    }
};

TEST_F(SocialMediaTest, MergeKeepsReceivedOrderThenTheMissingNetworks) {
    // The input has a type outside the known networks and yelp twice, to show that neither is
    // dropped.
    const auto out = SocialMediaCubit::merged({link("mastodon", true, "https://m.test/@lotus"),
                                               link("yelp", true, "y"), link("yelp", false)});
    QStringList types;
    for (const auto& l : out) {
        types << *l.type;
    }
    // Three received entries stay in front, the duplicate included. Yelp then counts as present,
    // so seven of the eight known networks follow, making ten.
    EXPECT_EQ(types, (QStringList{"mastodon", "yelp", "yelp", "facebook", "instagram", "tiktok",
                                  "linkedin", "youtube", "pinterest", "threads"}));
    EXPECT_EQ(SocialMediaCubit::labelOf("mastodon"), "Mastodon");
    // The label is the type with its first letter raised, which also works for a type that is not
    // a known network.
    EXPECT_EQ(SocialMediaCubit::labelOf("linkedin"), "Linkedin");
}

TEST_F(SocialMediaTest, NoStoredLinksSaveTurnsOnAndStaysOn) {
    load();
    SocialMediaCubit cubit;
    runTask(cubit.getSocialMedia());
    // With no stored links the list consists of the eight known networks.
    ASSERT_EQ(cubit.state().socialMedias.size(), 8);
    EXPECT_FALSE(cubit.isCanSave());
    cubit.onEnableSocial(0, true);
    EXPECT_TRUE(cubit.isCanSave());
    cubit.onEnableSocial(0, false);
    EXPECT_TRUE(cubit.isCanSave());  // nothing saved yet

    // An enabled link without an address: "Warning", nothing sent.
    cubit.onEnableSocial(1, true);
    runTask(cubit.onSave());
    EXPECT_TRUE(lastSent().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    EXPECT_NE(itemWithText("Please fill in all enabled social fields before saving."), nullptr);
}

TEST_F(SocialMediaTest, StoredLinksToggleBackDisablesSaveAndOffLinksKeepTheirAddress) {
    storeLinks({link("mastodon", false, "https://m.test/@lotus"), link("facebook", true, "fb")});
    SocialMediaCubit cubit;
    runTask(cubit.getSocialMedia());
    // Two stored links plus the seven known networks other than facebook. Mastodon is not a known
    // network, so it adds an entry instead of filling one.
    ASSERT_EQ(cubit.state().socialMedias.size(), 9);
    EXPECT_EQ(cubit.controllers()[1]->text(), "fb");
    cubit.onEnableSocial(0, true);
    EXPECT_TRUE(cubit.isCanSave());
    // Unlike the case without stored links, there is a saved state to return to here, so switching
    // back disables Save.
    cubit.onEnableSocial(0, false);
    EXPECT_FALSE(cubit.isCanSave());
    cubit.controllers()[1]->setText("fbx");
    EXPECT_TRUE(cubit.isCanSave());
    cubit.controllers()[1]->setText("fb");
    EXPECT_FALSE(cubit.isCanSave());

    // Index 2 is the first network added behind the two stored links. It has an address but is
    // switched off, which must neither block the save nor lose the text.
    cubit.controllers()[2]->setText("yelp.test/lotus");  // yelp stays off
    runTask(cubit.onSave());
    const QJsonArray sent = lastSent();
    // The save sends the whole merged list of nine, not just the links that were stored or
    // changed.
    ASSERT_EQ(sent.size(), 9);
    EXPECT_EQ(sent[0].toObject().value("type"), "mastodon");
    EXPECT_EQ(sent[2].toObject().value("url"), "yelp.test/lotus");
    EXPECT_FALSE(sent[2].toObject().value("isEnable").toBool());
    EXPECT_FALSE(cubit.isCanSave());
}

TEST_F(SocialMediaTest, AfterAFailedLoadSaveStaysInert) {
    m_server->failures().add({.method = "GET", .pathPrefix = QString(), .status = 500});
    SocialMediaCubit cubit;
    runTask(cubit.getSocialMedia());
    // The known networks appear even though the load failed, so the form can be edited while
    // saving stays blocked.
    ASSERT_EQ(cubit.state().socialMedias.size(), 8);
    cubit.onEnableSocial(0, true);
    // An address is filled in so that the refusal cannot come from the check for enabled links
    // without one. Saving now could overwrite links that were never read.
    cubit.controllers()[0]->setText("fb");
    EXPECT_FALSE(cubit.isCanSave());
    runTask(cubit.onSave());
    EXPECT_TRUE(lastSent().isEmpty());
}

TEST_F(SocialMediaTest, ThePageSwitchesALinkOnAndSaves) {
    load(QSize(390, 844));
    open(QStringLiteral("/socialMedia"));
    auto* cubit = holder<SocialMediaCubit>();
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& r : requestsTo("GET", QString())) {
            if (r.path.endsWith("/social")) {
                return true;
            }
        }
        return false;
    }));
    // A logged request does not mean its answer has been handled. The pause gives the list time to
    // settle before a switch is clicked.
    spinFor(100);
    ASSERT_NE(item("socialEntry7"), nullptr);
    QQuickItem* entry = item("socialEntry2");
    clickItem(findItem(entry, "socialSwitch"));
    ASSERT_TRUE(waitUntil([&] { return cubit->state().socialMedias[2].isEnable; }));
    // The entry is looked up by name again, so the test does not rely on the old item surviving
    // the state change. The address field can be found as visible once the link is on.
    QQuickItem* field = visibleItem("settingTextInput", item("socialEntry2"));
    ASSERT_NE(field, nullptr);
    clickItem(field);
    typeText("instagram.test/lotus");
    clickItem(findItem(item("socialEntry0"), "socialSwitch"));
    clickItem(visibleItem("settingTextInput", item("socialEntry0")));
    typeText("fb.test/lotus");
    capture("social_media_phone");
    ASSERT_TRUE(click("socialMediaSave"));
    // Edits are pending before the click, so canSave turning false marks the end of a successful
    // save.
    ASSERT_TRUE(waitUntil([&] { return !cubit->isCanSave(); }));
    EXPECT_EQ(lastSent()[2].toObject().value("url").toString(), "instagram.test/lotus");
    load(QSize(1280, 800));
    open(QStringLiteral("/socialMedia"));
    // The newly opened page has to load the links from the server again, so an enabled first entry
    // shows that the save was stored there.
    ASSERT_TRUE(
        waitUntil([&] { return holder<SocialMediaCubit>()->state().socialMedias[0].isEnable; }));
    capture("social_media_tablet");
}

}  // namespace
