/*
 * Checks the customer detail at two levels. The cubit tests build it from a list record and wait
 * for initial() to turn false, which marks the end of loading whether the reads succeeded, failed
 * or were not sent. The list's record is what shows until both reads are in, and it stays if one
 * of them fails. The view test walks the running app from the detail to the edit form and back,
 * following a birthday through the screen and the recorded requests.
 */
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "support/running_app_fixture.h"
#include "routes/app_navigator.h"
#include "screens/settings/customer/customer_detail_cubit.h"
#include "support/backend_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

// The name and the 3 points differ from what the server holds for cust-3, so a test can tell which
// source a shown value came from. An empty id gives a userId that is set but empty.
CustomerModel listRow(const char* id) {
    CustomerModel c;
    c.userId = QString::fromLatin1(id);
    c.customerName = QStringLiteral("From the list");
    c.points = 3;
    return c;
}

// The parts are read as numbers, so "07" shows as 7 without its zero. A part that is missing or no
// number, or a month past 12, gives an empty text instead of half a birthday.
TEST(CustomerBirthday, MonthNameAndDayOnlyWhenBothAreNumbers) {
    const struct {
        std::optional<QString> month, day;
        const char* shown;
    } cases[] = {{QStringLiteral("3"), QStringLiteral("07"), "March 7"},
                 {QStringLiteral("12"), QStringLiteral("24"), "December 24"},
                 {QStringLiteral("x"), QStringLiteral("7"), ""},
                 {QStringLiteral("3"), std::nullopt, ""},
                 {QStringLiteral("13"), QStringLiteral("1"), ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(CustomerDetailCubit::birthdayText(c.month, c.day), QString::fromLatin1(c.shown));
    }
}

class CustomerDetailTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The shop id has to be stored before a test builds its cubit, because the cubit loads
        // without a further call.
        prefs()->setString(QStringLiteral("shopId"), QStringLiteral("shop-demo-1"));
    }
    int requestCount() const { return static_cast<int>(m_server->requests().size()); }
};

TEST_F(CustomerDetailTest, BothReadsAreAppliedTogether) {
    CustomerDetailCubit cubit(listRow("cust-3"));
    EXPECT_TRUE(cubit.initial());
    // Nothing has been applied yet, so the list's name is still the one shown.
    EXPECT_EQ(cubit.name(), QStringLiteral("From the list"));
    ASSERT_TRUE(waitUntil([&] { return !cubit.initial(); }));
    EXPECT_EQ(cubit.name(), QStringLiteral("Charlotte Brown"));
    EXPECT_EQ(cubit.points(), 14);  // the shop's record
    EXPECT_EQ(requestCount(), 2);
    // Points from the card's dialog show at once and send nothing.
    cubit.updatePoints(40);
    EXPECT_EQ(cubit.points(), 40);
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(CustomerDetailTest, OneFailedReadLeavesTheListsRecord) {
    m_server->failures().add(
        {.method = "GET", .pathPrefix = QStringLiteral("/identity"), .status = 500});
    CustomerDetailCubit cubit(listRow("cust-3"));
    ASSERT_TRUE(waitUntil([&] { return !cubit.initial(); }));
    EXPECT_EQ(cubit.name(), QStringLiteral("From the list"));
    // With both reads working cust-3 shows 14 points, so 3 means the other read was not applied on
    // its own.
    EXPECT_EQ(cubit.points(), 3);  // the customer record's points
    EXPECT_EQ(cubit.note(), QString());
    EXPECT_FALSE(cubit.lastVisit().isValid());
}

TEST_F(CustomerDetailTest, ACustomerWithoutIdAsksNothing) {
    CustomerDetailCubit cubit(listRow(""));
    // Loading must end even when there is nothing to ask, or the detail would stay in its initial
    // state.
    ASSERT_TRUE(waitUntil([&] { return !cubit.initial(); }));
    EXPECT_EQ(requestCount(), 0);
    EXPECT_EQ(cubit.name(), QStringLiteral("From the list"));
}

class CustomerDetailView : public CustomerApp {};

TEST_F(CustomerDetailView, EditTheBirthdayAndSeeItOnTheReloadedDetail) {
    start(QStringLiteral("Admin"), QSize(390, 844));
    openShell();
    navigator().pushNamed(QStringLiteral("/customer_detail"),
                          QVariant::fromValue(listRow("cust-1")));
    QQuickItem* card = waitItem(QStringLiteral("customerDetailCard"));
    ASSERT_NE(card, nullptr);
    // The card exists before the reads are in, so the wait is for the server's name to replace
    // "From the list".
    ASSERT_TRUE(waitUntil(
        [&] { return card->property("name").toString() == QStringLiteral("Sophia Johnson"); }));
    EXPECT_FALSE(item(QStringLiteral("customerBirthdayRow"))->isVisible());
    savePng(QStringLiteral("customer_detail"));

    ASSERT_TRUE(click(QStringLiteral("customerDetailEdit")));
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/edit_customer"));
    // The month and day through the drop-downs' own lists.
    ASSERT_TRUE(click(QStringLiteral("customerMonthDropdown")));
    ASSERT_TRUE(click(QStringLiteral("appDropdownEntry2")));  // March
    // The chosen month reads by its name.
    QQuickItem* month = waitItem(QStringLiteral("customerMonthDropdown"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->property("displayText").toString(), QStringLiteral("March"));
    ASSERT_TRUE(click(QStringLiteral("customerDayDropdown")));
    ASSERT_TRUE(click(QStringLiteral("appDropdownEntry4")));  // 5
    QQuickItem* save = waitItem(QStringLiteral("customerSaveButton"));
    // The save button takes the new birthday into account a little later, so the click waits until
    // it is enabled.
    ASSERT_TRUE(waitUntil([&] { return !save->property("disabled").toBool(); }));
    // The detail's first load is dropped from the record, so the single GET and PUT expected below
    // can only come from the save and the reload.
    m_server->clearRequests();
    clickItem(save);

    // The form closes only after the save has been answered, so the route is polled rather than
    // checked once.
    ASSERT_TRUE(waitUntil(
        [&] { return navigator().currentRouteName() == QStringLiteral("/customer_detail"); }));
    QQuickItem* birthday = waitItem(QStringLiteral("customerBirthdayText"));
    ASSERT_NE(birthday, nullptr);
    EXPECT_EQ(birthday->property("text").toString(), QStringLiteral("March 5"));
    // The detail was read again after the page closed.
    EXPECT_EQ(requestsTo("GET", QStringLiteral("/v3/identity/customers/cust-1")).size(), 1);
    const auto put = requestsTo("PUT", QStringLiteral("/v3/identity/customers/cust-1"));
    ASSERT_EQ(put.size(), 1);
    // The month goes out as the number 3, not as the text "3" or "March".
    EXPECT_EQ(BackendFixture::bodyJson(put.first())[QStringLiteral("monthOfBirth")], QJsonValue(3));
    savePng(QStringLiteral("customer_detail_birthday"));

    // Back from the form without saving reloads too.
    ASSERT_TRUE(click(QStringLiteral("customerDetailEdit")));
    // Cleared once the form is open, so the one GET counted below belongs to the return to the
    // detail.
    m_server->clearRequests();
    ASSERT_TRUE(click(QStringLiteral("myAppBarBack")));
    EXPECT_TRUE(waitUntil([&] {
        return requestsTo("GET", QStringLiteral("/v3/identity/customers/cust-1")).size() == 1;
    }));
}

}  // namespace
