/*
 * Shows the customer card in a QML scene and checks it against a local server whose store, failure
 * rules and request log the tests edit and read. Roles, shop settings and stored customers are put
 * in place before the scene loads, then the card is placed and its items are reached by object
 * name. Clicks start asynchronous work, so outcomes are awaited with waitUntil before they are
 * asserted. A static passcode asker on CustomerInfoModel takes part in revealing masked details,
 * while the points tests follow the dialog down to its PUT request. The history test needs no
 * scene and drives its cubit directly.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlProperty>

#include "constants/data_constants.h"
#include "screens/appointment/cubit/history_point_cubit.h"
#include "screens/appointment/widgets/customer_info_model.h"
#include "screens/appointment/widgets/points_dialog_model.h"
#include "support/booking_fixture.h"
#include "support/wait_until.h"

namespace {

class CustomerCard : public BookingFixture {
protected:
    // The asker is static and outlives a test, and one of the askers here captures a local list by
    // reference, so it is dropped first. Placed items are cleared while the base fixture is still
    // up.
    void TearDown() override {
        CustomerInfoModel::setPasscodeAsker({});
        clearPlaced();
        BookingFixture::TearDown();
    }
    // The named item must exist, because the result of item() is dereferenced directly.
    QString text(const char* name) const { return item(name)->property("text").toString(); }
};

// JavaScript months count from zero, so Date(2025, 2, 5) is 5 March. The onUpdatePoints handler
// writes the new total back into the card's own points, which is how a saved change reaches the
// shown text.
const QByteArray kCard =
    "CustomerInfoView { objectName: 'card'; x: 20; y: 20; width: 350;"
    " name: 'Sophia Johnson'; phone: '5125552000'; email: 'sophia@mail.test';"
    " customerId: 'cust-1'; points: 1; phoneVerified: true; emailVerified: false;"
    " lastVisit: new Date(2025, 2, 5); note: 'Prefers the window seat';"
    " onUpdatePoints: (total) => points = total }";

TEST_F(CustomerCard, StaffSeesMaskedDetailsUntilThePasscodeSaysYes) {
    DataConstants::role = QStringLiteral("Staff");
    // Counts the asker's runs, so the wait below can tell that one click asked once.
    QList<QString> asked;
    CustomerInfoModel::setPasscodeAsker(
        [&](CustomerInfoModel::Verifier verifier) -> QCoro::Task<bool> {
            asked.append(QStringLiteral("asked"));
            // The asker hands the verifier's answer on unchanged, so the reply to the passcode
            // check decides the outcome.
            QCoro::Task<bool> checking = verifier(QStringLiteral("0000"));
            co_return co_await std::move(checking);
        });
    load(QSize(390, 844));
    place(kCard);
    // The mask keeps the last four digits: 5125552000 becomes (xxx) xxx-2000.
    EXPECT_EQ(text("customerInfoPhone"), "(xxx) xxx-2000");
    EXPECT_EQ(text("customerInfoEmail"), CustomerInfoModel::kHiddenEmail);
    EXPECT_FALSE(item("customerInfoCopy")->isVisible());
    // The badges follow the verified flags and not the mask: the phone is verified and the email
    // is not, and both are masked here.
    EXPECT_TRUE(item("customerInfoPhoneBadge")->isVisible());
    EXPECT_FALSE(item("customerInfoEmailBadge")->isVisible());
    EXPECT_EQ(text("customerInfoLastVisit"), "Last visit Mar 05, 2025");
    EXPECT_EQ(text("customerInfoPoints"), "1 points");
    EXPECT_EQ(text("customerInfoNote"), "Prefers the window seat");
    snap("customer_card_masked_phone");

    // A wrong passcode keeps the mask; the shop's own passcode reveals both lines.
    ASSERT_TRUE(click("customerInfoPhoneEye"));
    ASSERT_TRUE(waitUntil([&] {
        return asked.size() == 1 && !requestsTo("GET", "/v3/tenant/shop/check-passcode").isEmpty();
    }));
    // A logged request does not mean its answer has been handled yet. The extra 50 ms give a
    // wrongful reveal the time to show before the mask is checked.
    spinFor(50);
    EXPECT_EQ(text("customerInfoEmail"), CustomerInfoModel::kHiddenEmail);
    m_server->store().shop().insert("passcode", "2468");
    const QString passcode = QStringLiteral("2468");
    // A coroutine lambda keeps its captures in the lambda object and not in the coroutine frame,
    // so this asker has to stay alive until its check has finished.
    CustomerInfoModel::setPasscodeAsker(
        [passcode](CustomerInfoModel::Verifier verifier) -> QCoro::Task<bool> {
            QCoro::Task<bool> checking = verifier(passcode);
            co_return co_await std::move(checking);
        });
    // The eye on the email line is clicked this time, and the phone is checked too: one yes
    // reveals both.
    ASSERT_TRUE(click("customerInfoEmailEye"));
    ASSERT_TRUE(waitUntil([&] { return text("customerInfoEmail") == "sophia@mail.test"; }));
    EXPECT_EQ(text("customerInfoPhone"), "(512) 555-2000");
    EXPECT_TRUE(item("customerInfoCopy")->isVisible());
}

TEST_F(CustomerCard, APasscodeAnswerOfDataFalseKeepsTheMaskAndTheCopyIsConfirmed) {
    DataConstants::role = QStringLiteral("Staff");
    CustomerInfoModel::setPasscodeAsker(
        [](CustomerInfoModel::Verifier verifier) -> QCoro::Task<bool> {
            QCoro::Task<bool> checking = verifier(QStringLiteral("2468"));
            co_return co_await std::move(checking);
        });
    m_server->store().shop().insert("passcode", "2468");
    load(QSize(390, 844));
    place(kCard);
    // "success" but not a yes: the details stay masked.
    FailureRule no{"GET", "/v3/tenant/shop/check-passcode", 1, 200};
    // The right passcode is sent and the envelope reports success, so "data" is the one thing left
    // that can mean no.
    no.body = R"({"statusCode": 200, "success": true, "data": false})";
    no.skipRoute = true;
    m_server->failures().add(no);
    ASSERT_TRUE(click("customerInfoPhoneEye"));
    ASSERT_TRUE(
        waitUntil([&] { return !requestsTo("GET", "/v3/tenant/shop/check-passcode").isEmpty(); }));
    spinFor(100);
    EXPECT_EQ(text("customerInfoPhone"), "(xxx) xxx-2000");
    EXPECT_EQ(text("customerInfoEmail"), CustomerInfoModel::kHiddenEmail);
    EXPECT_FALSE(item("customerInfoCopy")->isVisible());

    // A yes reveals them; the copy puts the digits on the clipboard and says so.
    ASSERT_TRUE(click("customerInfoPhoneEye"));
    // The same passcode gets through now, since the rule above applied to the first check alone.
    ASSERT_TRUE(waitUntil([&] { return text("customerInfoPhone") == "(512) 555-2000"; }));
    ASSERT_TRUE(click("customerInfoCopy"));
    // The clipboard gets the bare digits, not the formatted text on the card.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("5125552000"));
    EXPECT_EQ(m_host->succeeded, QStringList{QStringLiteral("Copied to your clipboard!")});
}

TEST_F(CustomerCard, HiddenPhoneSettingMasksForTheOwnerToo) {
    DataConstants::shopMetdata.isHideCustomerPhone = true;
    load();
    // An empty phone has no badge even when flagged as verified, and nothing to copy. An empty
    // email stays empty instead of turning into the hidden-email text, and a missing last visit
    // shows as dashes.
    place("CustomerInfoView { width: 350; phone: ''; phoneVerified: true; email: '' }");
    EXPECT_FALSE(item("customerInfoPhoneBadge")->isVisible());
    EXPECT_EQ(text("customerInfoEmail"), QString());
    EXPECT_EQ(text("customerInfoLastVisit"), "Last visit --");
    EXPECT_FALSE(item("customerInfoCopy")->isVisible());
}

TEST_F(CustomerCard, RedeemingEveryPointClosesWithZeroAndTooManyAsksNothing) {
    auto& customers = m_server->store().collection("customers");
    QJsonObject first = customers[0].toObject();
    first.insert("point", 5);
    // toObject() returned a copy, so the changed customer has to be written back into the array.
    // The stored 5 points match the 5 the card is given below.
    customers[0] = first;
    load();
    place(QByteArray(kCard).replace("points: 1", "points: 5"));
    ASSERT_TRUE(click("customerInfoPoints"));
    ASSERT_TRUE(waitUntil([&] { return item("pointsKeypad") != nullptr; }));
    snap("points_dialog_tablet");
    // The keypad is looked up at each press and not kept, so the helper still works if the segment
    // switch puts a new one in place. Events are processed so that one key has taken effect before
    // the next.
    auto press = [&](const char* key) {
        QMetaObject::invokeMethod(item("pointsKeypad")->property("keypadModel").value<QObject*>(),
                                  "press", Q_ARG(QString, QString::fromLatin1(key)));
        QCoreApplication::processEvents();
    };
    // Setting the index and sending the signal by hand stand in for a tap. Segment 1 is the side
    // that takes points away, as the negative amount sent below shows.
    item("pointsSegments")->setProperty("selectedIndex", 1);
    QMetaObject::invokeMethod(item("pointsSegments"), "tapped", Q_ARG(int, 1));
    ASSERT_TRUE(waitUntil([&] { return item("pointsKeypad") != nullptr; }));
    // Six is more than the 5 points held, so Done opens a notice and no request goes out.
    press("6");
    press("Done");
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 2; }));  // "Notice" over the points
    EXPECT_TRUE(requestsTo("PUT", "/v3/tenant/shop-users/").isEmpty());
    ASSERT_TRUE(click("okDialogOk"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
    // Without the Delete the 6 would still stand in front of the 5.
    press("Delete");
    press("5");
    press("Done");
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    const QJsonObject body =
        QJsonDocument::fromJson(requestsTo("PUT", "/v3/tenant/shop-users/").last().body).object();
    // The request carries the signed change and not the new total: 5 points and a change of -5
    // leave 0.
    EXPECT_EQ(body.value("amount").toInt(), -5);
    EXPECT_EQ(text("customerInfoPoints"), "0 points");
}

// A refused or failed change tells why; the keypad stays open and nothing is stored.
TEST_F(CustomerCard, AFailedPointsChangeSaysWhyAndKeepsTheKeypad) {
    load();
    place(kCard);
    ASSERT_TRUE(click("customerInfoPoints"));
    ASSERT_TRUE(waitUntil([&] { return item("pointsKeypad") != nullptr; }));
    auto press = [&](const char* key) {
        QMetaObject::invokeMethod(item("pointsKeypad")->property("keypadModel").value<QObject*>(),
                                  "press", Q_ARG(QString, QString::fromLatin1(key)));
        QCoreApplication::processEvents();
    };
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString message;  // empty: any text
    };
    // The server's own words win when there are some, the dialog's fixed text covers a refusal
    // without any, and for a server error it is enough that some text is shown.
    const Case cases[] = {
        {"refused", 200, R"({"success": false, "message": "Points are locked"})",
         QStringLiteral("Points are locked")},
        {"refused without words", 200, R"({"success": false})", PointsDialogModel::kFailed},
        {"server error", 500, QByteArray(), QString()},
    };
    const QJsonValue before =
        m_server->store().collection("customers")[0].toObject().value("point");
    // Typed once for all three cases: the amount survives a failed attempt, so pressing Done alone
    // sends it again.
    press("3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailureRule rule{"PUT", "/v3/tenant/shop-users/", 1, c.status};
        // The route must not run, or the store would change behind the failed answer and the
        // comparison at the end would break.
        rule.skipRoute = true;
        if (!c.body.isEmpty()) {
            rule.body = c.body;
        }
        m_server->failures().add(rule);
        press("Done");
        ASSERT_TRUE(waitUntil([&] { return openDialogs() == 2; }));  // "Notice" over the points
        const QString message = text("okDialogMessage");
        if (c.message.isEmpty()) {
            EXPECT_FALSE(message.isEmpty());
        } else {
            EXPECT_EQ(message, c.message);
        }
        ASSERT_TRUE(click("okDialogOk"));
        ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1; }));
        EXPECT_NE(item("pointsKeypad"), nullptr);
        EXPECT_EQ(text("customerInfoPoints"), "1 points");
    }
    EXPECT_EQ(m_server->store().collection("customers")[0].toObject().value("point"), before);
    // One request per case: nothing was retried, and no attempt was stopped before it was sent.
    EXPECT_EQ(requestsTo("PUT", "/v3/tenant/shop-users/").size(), 3);
}

TEST_F(CustomerCard, HistoryKeepsWholeNumbersAndStopsAfterAShortPage) {
    auto& history = m_server->store().collection("pointHistory");
    for (int i = 0; i < 26; ++i) {
        // All entries share one timestamp, so the order in which they were appended decides which
        // is newest. Entry 0 holds "1.5" and the others hold their own index.
        history.append(
            QJsonObject{{"customer_id", "cust-9"},
                        {"type", "EARN"},
                        {"value", i == 0 ? QJsonValue("1.5") : QJsonValue(QString::number(i))},
                        {"timestamp", "2025-06-01T10:00:00.000Z"}});
    }
    // An entry without a value counts as 0 and is kept, unlike "1.5", which is dropped. It makes
    // 27 stored entries: one page of 25 and a rest of 2.
    history.append(QJsonObject{{"customer_id", "cust-9"}, {"type", "ADJUST"}});
    HistoryPointsCubit cubit;
    cubit.setCustomerId("cust-9");
    ASSERT_TRUE(waitUntil([&] { return !cubit.isLoading(); }));
    // The newest 25: the entry without value (0) and 24 numbers; nothing more paged yet.
    ASSERT_EQ(cubit.state().items.size(), 25);
    // A full page leaves open whether more follows.
    EXPECT_FALSE(cubit.noMore());
    EXPECT_EQ(cubit.rows().first().toMap().value("change").toString(), "0");
    EXPECT_EQ(cubit.rows().at(1).toMap().value("change").toString(), "+25");
    QCoro::Task<bool> more = cubit.loadMore();
    ASSERT_TRUE(waitUntil([&] { return more.isReady(); }));
    // The last page held "1" and "1.5", which is no whole number.
    EXPECT_EQ(cubit.state().items.size(), 26);
    // The end is judged by the 2 entries the page held, fewer than 25, and not by the single one
    // that was kept.
    EXPECT_TRUE(cubit.noMore());
}

}  // namespace
