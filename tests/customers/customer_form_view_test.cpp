/*
 * Runs the customer form inside the started app, opened by route with a CustomerEditArg. The
 * customer in that argument decides the mode: an empty one gives the create form, one with an id
 * the edit form. The tests type and click through named items, then use the navigator's depth to
 * see the page close and the recorded requests to see what was sent.
 */
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTest>

#include "routes/app_navigator.h"
#include "screens/create_customer/customer_edit_arg.h"
#include "support/backend_fixture.h"
#include "support/running_app_fixture.h"
#include "support/wait_until.h"

namespace {

class CustomerFormView : public CustomerApp {};

TEST_F(CustomerFormView, CreateFromTheEditPageTypesSavesAndCloses) {
    start(QStringLiteral("Admin"), QSize(390, 844));
    openShell();
    // The customer has no id, so the edit route shows the create form, without the e-mail field.
    navigator().pushNamed(QStringLiteral("/edit_customer"),
                          QVariant::fromValue(CustomerEditArg{CustomerModel{}, std::nullopt}));
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/edit_customer"));
    QQuickItem* save = waitItem(QStringLiteral("customerSaveButton"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(item(QStringLiteral("customerEmailField"))->isVisible());  // create mode
    EXPECT_TRUE(save->property("disabled").toBool());

    typeInto(waitItem(QStringLiteral("customerNameField")), QStringLiteral("Mia Chen"));
    // Only digits are typed; the field adds the parentheses, space and hyphen itself, and the
    // request below carries the digits alone.
    typeInto(waitItem(QStringLiteral("customerPhoneField")), QStringLiteral("5125550123"));
    QQuickItem* phone = item(QStringLiteral("customerPhoneField"));
    EXPECT_EQ(phone->property("text").toString(), QStringLiteral("(512) 555-0123"));
    ASSERT_TRUE(waitUntil([&] { return !save->property("disabled").toBool(); }));
    savePng(QStringLiteral("customer_form_phone"));

    // Read before the click, because the page may close at any time after it.
    const int depth = navigator().depth();
    clickItem(save);
    ASSERT_TRUE(waitUntil([&] { return navigator().depth() == depth - 1; }));
    const auto posts = requestsTo("POST", QStringLiteral("/v3/identity/customers"));
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(BackendFixture::bodyJson(posts.first())[QStringLiteral("phoneNumber")],
              QJsonValue(QStringLiteral("5125550123")));
}

TEST_F(CustomerFormView, EditPageCancelClosesWithoutARequest) {
    start(QStringLiteral("Admin"));
    openShell();
    // The birthday comes in through fromJson as text, "3" and "14", the way the model stores it;
    // the other fields are set directly.
    CustomerModel c = CustomerModel::fromJson(
        {{"metadata", QJsonObject{{"monthOfBirth", "3"}, {"dateOfBirth", "14"}}}});
    c.userId = QStringLiteral("cust-1");
    c.customerName = QStringLiteral("Sophia Johnson");
    c.phoneNumber = QStringLiteral("5125552000");
    c.email = QStringLiteral("sophia.johnson@mail.test");
    // A verified e-mail can't be changed, which the read-only check below relies on.
    c.emailVerified = true;
    navigator().pushNamed(QStringLiteral("/edit_customer"),
                          QVariant::fromValue(CustomerEditArg{c, std::nullopt}));
    QQuickItem* email = waitItem(QStringLiteral("customerEmailField"));
    ASSERT_NE(email, nullptr);
    EXPECT_TRUE(email->property("readOnly").toBool());
    EXPECT_EQ(item(QStringLiteral("customerNameField"))->property("text").toString(),
              QStringLiteral("Sophia Johnson"));
    // The stored birthday shows as the month's name and the day.
    EXPECT_EQ(item(QStringLiteral("customerMonthDropdown"))->property("displayText").toString(),
              QStringLiteral("March"));
    EXPECT_EQ(item(QStringLiteral("customerDayDropdown"))->property("displayText").toString(),
              QStringLiteral("14"));
    savePng(QStringLiteral("customer_form_edit_tablet"));
    // Requests made while the page opened are dropped, so the check at the end covers the cancel
    // alone.
    m_server->clearRequests();
    const int depth = navigator().depth();
    ASSERT_TRUE(click(QStringLiteral("customerCancelButton")));
    // No wait is needed here: cancel sends nothing, so the page is gone as soon as the click
    // returns.
    EXPECT_EQ(navigator().depth(), depth - 1);
    EXPECT_TRUE(requestsTo("PUT", QString()).isEmpty());
}

}  // namespace
