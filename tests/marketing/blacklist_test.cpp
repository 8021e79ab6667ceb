/*
 * Checks the phone number blacklist at two levels: the cubit against a local server, and the real
 * page driven by clicks and keys. The cubit tests queue canned answers in the server, load a
 * cubit, edit its chips and compare chips, toasts and sent requests. Whether Save is active
 * follows from comparing the chips with the list last loaded or saved, so each test has to let the
 * load finish before it edits. GET and POST share one path, which is why the rules name the
 * method.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "components/theme/theme.h"
#include "routes/app_navigator.h"
#include "screens/settings/blacklist/blacklist_cubit.h"
#include "support/backend_fixture.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/running_app_fixture.h"
#include "support/wait_until.h"
#include "utils/dialog_utils.h"
#include "utils/qml_dialog_host.h"

namespace {

const QString kPath = QStringLiteral("/services/tenant/v3/shop/backlist");

// Stands in for the real dialog host and records toast texts instead of drawing them, so it gets
// by with a null window. A kind other than Failed counts as succeeded.
class Toasts : public QmlDialogHost {
public:
    Toasts() : QmlDialogHost([]() -> QWindow* { return nullptr; }) {}
    void showToast(ToastKind kind, const QString& text, std::chrono::milliseconds) override {
        (kind == ToastKind::Failed ? failed : succeeded).append(text);
    }
    QStringList failed;
    QStringList succeeded;
};

class BlacklistTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        DialogUtils::setHost(&m_toasts);
    }
    // DialogUtils holds a plain pointer to a member of this fixture, so it is cleared before the
    // fixture goes away.
    void TearDown() override {
        DialogUtils::setHost(nullptr);
        BackendFixture::TearDown();
    }
    // Constructing the cubit already starts the load; this only runs the event loop until it is
    // over.
    std::unique_ptr<BlacklistCubit> loaded() {
        auto cubit = std::make_unique<BlacklistCubit>();
        waitUntil([&] { return !cubit->isLoading(); });
        return cubit;
    }
    // Queues one answer for the next GET, in the same nested shape that a save sends. It has to be
    // called before the cubit is built, and again for each further load that should see these
    // numbers.
    void seed(const QStringList& phones) {
        m_server->failures().add(
            {.method = "GET",
             .pathPrefix = kPath,
             .body =
                 QJsonDocument(
                     QJsonObject{
                         {QStringLiteral("success"), true},
                         {QStringLiteral("data"),
                          QJsonObject{{QStringLiteral("backlistData"),
                                       QJsonArray{QJsonObject{
                                           {QStringLiteral("type"), QStringLiteral("PHONE_NUMBER")},
                                           {QStringLiteral("data"),
                                            QJsonArray::fromStringList(phones)}}}}}}})
                     .toJson()});
    }
    Toasts m_toasts;
};

TEST_F(BlacklistTest, AddingSplitsTrimsAndSkipsKnownNumbers) {
    seed({QStringLiteral("111")});
    auto cubit = loaded();
    ASSERT_EQ(cubit->chips(), QStringList{QStringLiteral("111")});
    const struct {
        const char* input;
        QStringList after;
    } cases[] = {
        {"222; 333 ;444", {"111", "222", "333", "444"}},
        {" 111;555", {"111", "555"}},        // trimmed before it is compared
        {";;666;", {"111", "666"}},          // empty pieces add nothing
        {"777;777", {"111", "777", "777"}},  // compared with the list before the add
    };
    for (const auto& c : cases) {
        auto fresh = std::make_unique<BlacklistCubit>();
        ASSERT_TRUE(waitUntil([&] { return !fresh->isLoading(); }));
        seed({QStringLiteral("111")});
        fresh = loaded();
        fresh->addInput(QString::fromLatin1(c.input));
        EXPECT_EQ(fresh->chips(), c.after) << c.input;
        EXPECT_TRUE(fresh->canSave());
    }
}

// A reply with status 200 and success true still counts as a failure when data is false. The rule
// serves one POST, so the second save reaches the real route.
TEST_F(BlacklistTest, SaveCountsOnlyWhenTheDataIsTrue) {
    auto cubit = loaded();
    EXPECT_FALSE(cubit->canSave());
    cubit->addInput(QStringLiteral("5125550001"));
    m_server->failures().add(
        {.method = "POST", .pathPrefix = kPath, .body = R"({"success":true,"data":false})"});
    runTask(cubit->onSetBlacklist());
    EXPECT_EQ(m_toasts.failed,
              QStringList{QStringLiteral("Some thing went wrong! Please try again")});
    EXPECT_TRUE(cubit->canSave());  // the edits stay, Save stays active

    runTask(cubit->onSetBlacklist());
    EXPECT_EQ(m_toasts.succeeded, QStringList{QStringLiteral("Set blacklist successfully")});
    EXPECT_FALSE(cubit->canSave());
    EXPECT_EQ(bodyJson(m_server->requests().last()),
              QJsonValue(QJsonObject{
                  {QStringLiteral("backlistData"),
                   QJsonArray{QJsonObject{
                       {QStringLiteral("type"), QStringLiteral("PHONE_NUMBER")},
                       {QStringLiteral("data"), QJsonArray{QStringLiteral("5125550001")}}}}}}));
    // Removing a chip and adding it again at the end differs only in order: Save is on.
    cubit->addInput(QStringLiteral("5125550002"));
    runTask(cubit->onSetBlacklist());
    // The saved list is now 0001, 0002. Removing the first leaves 0002, and adding it again gives
    // 0002, 0001.
    cubit->onRemove(QStringLiteral("5125550001"));
    cubit->addInput(QStringLiteral("5125550001"));
    EXPECT_TRUE(cubit->canSave());
}

TEST_F(BlacklistTest, AFailedLoadKeepsSaveInert) {
    m_server->failures().add({.method = "GET", .pathPrefix = kPath, .status = 500});
    auto cubit = loaded();
    EXPECT_TRUE(hasLog(QStringLiteral("blacklist load failed")));
    cubit->addInput(QStringLiteral("5125550001"));
    EXPECT_FALSE(cubit->canSave());
    cubit->save();
    // save() is not awaited, so a POST sent by mistake gets time to reach the server's log.
    spinFor(50);
    // The one request is the failed GET.
    EXPECT_EQ(m_server->requests().size(), 1);  // no POST replaced the server's list
}

class BlacklistView : public CustomerApp {};

TEST_F(BlacklistView, TypeTwoNumbersAddAndSaveThenFindThemNextVisit) {
    start(QStringLiteral("Admin"), QSize(390, 844));
    openShell();
    navigator().pushNamed(QStringLiteral("/blacklist"));
    QQuickItem* input = waitItem(QStringLiteral("blacklistInput"));
    ASSERT_NE(input, nullptr);
    // Key events go to the window and reach whichever item has the focus, so typing too early
    // would lose characters.
    ASSERT_TRUE(waitUntil([&] { return input->hasActiveFocus(); }));
    for (const QChar key : QStringLiteral("5125550001;5125550002")) {
        QTest::keyClick(&window(), key.toLatin1());
    }
    ASSERT_TRUE(click(QStringLiteral("blacklistAdd")));
    // Chip names count from 0: this is the second number, which shows that one click added both.
    ASSERT_NE(waitItem(QStringLiteral("blacklistChip1")), nullptr);
    EXPECT_EQ(input->property("text").toString(), QString());
    EXPECT_EQ(item(QStringLiteral("blacklistSaveLabel"))->property("color").value<QColor>(),
              theme::colour("accentStrong"));
    savePng(QStringLiteral("blacklist"));
    ASSERT_TRUE(click(QStringLiteral("blacklistSave")));
    // The save must reach the server before the page is left, as the second visit should show what
    // the server kept.
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("POST", kPath).isEmpty(); }));

    navigator().pop();
    navigator().pushNamed(QStringLiteral("/blacklist"));
    QQuickItem* second = waitItem(QStringLiteral("blacklistChip1"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(findItem(second, QStringLiteral("blacklistChipText"))->property("text").toString(),
              QStringLiteral("5125550002"));
}

}  // namespace
