/*
 * Runs the permission, notification, identity, audit, payroll, credit and user clients against the
 * fixture's local server. The fixture class ties each client to its Config URL, and a first test
 * compares the requests they send with a table of expected ones. The later tests follow state
 * through several calls, such as saving a passcode and then checking it, so their steps can't be
 * reordered. The last test goes round the Config URLs and builds its client by hand, to feed it
 * answers of different shapes.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include "clients_fixture.h"
#include "constants/config.h"
#include "core/api/api_client/api_client.h"
#include "core/api/audit/audit_api_client.h"
#include "core/api/credit/credit_api_client.h"
#include "core/api/identity/identity_api_client.h"
#include "core/api/notification/notification_client.h"
#include "core/api/permission/permission_client.h"
#include "core/api/pos/pos_client.h"
#include "core/api/user/user_api_client.h"
#include "core/network/dio_exception.h"

namespace {

class ServiceClients : public ClientsFixture {
protected:
    PermissionClient permissions() const {
        return client<PermissionClient>(&Config::permissionServiceUrl);
    }
    NotificationClient notifications() const {
        return client<NotificationClient>(&Config::notificationUrl);
    }
    IdentityApiClient identity() const {
        return client<IdentityApiClient>(&Config::identityApiPlatformPlumeoAIURL);
    }
    // Audit calls go to the same base URL as the review service; there is no Config entry of their
    // own here.
    AuditApiClient audit() const { return client<AuditApiClient>(&Config::reviewServiceUrl); }
    POSClient pos() const { return client<POSClient>(&Config::posUrl); }
    // This Config entry and the one for identity have similar names. The wire rows tell them
    // apart, since one set of paths starts with /credit and the other with /identity.
    CreditApiClient credit() const {
        return client<CreditApiClient>(&Config::apiPlatformPlumeoAIURL);
    }
    UserApiClient users() const { return client<UserApiClient>(&Config::userServiceUrl); }
};

TEST_F(ServiceClients, WireFormOfEveryOperation) {
    const PermissionClient p = permissions();
    const NotificationClient n = notifications();
    const IdentityApiClient i = identity();
    const AuditApiClient a = audit();
    const POSClient s = pos();
    const CreditApiClient c = credit();
    const UserApiClient u = users();
    // The expected body is this object's own toJson(), so the row proves that the model is sent
    // unchanged; it doesn't pin down the key names. The same holds for the card below.
    PermissionUserInfo info;
    info.providerId = QStringLiteral("staff-3");
    info.passcode = QStringLiteral("3333");
    PaymentMethodDTO card;
    card.paymentMethodId = QStringLiteral("pm-1");
    card.last4 = QStringLiteral("4242");
    // The last field, autoRecharge, is left empty on purpose of the charge row, which expects it
    // as an explicit null in the body and not as an absent key.
    PaymentDTO payment{QStringLiteral("pm-1"), 1999, std::nullopt};
    const QJsonObject readAll{{QStringLiteral("identityId"), "shop-demo-1"},
                              {QStringLiteral("channel"), "in-app"}};
    const QJsonObject person{{QStringLiteral("firstName"), "Kai"},
                             {QStringLiteral("phoneNumber"), "5125559999"}};

    // In a path, "+1 512/555" must become %2B1%20512%2F555: with the slash escaped, the phone
    // stays a single segment. Optional query values are dropped when absent, so the first audit
    // page sends only limit=100 and the staff payroll sends no key for its empty second argument.
    // The payroll calls take the end date first and the start date last, while the query lists
    // them the other way round; swapping two strings at a call site would still compile.
    const QList<WireCase> cases{
        {"getStaffPermission", [&] { sendOnly(p.getStaffPermission("staff-1")); }, "GET",
         "/api/v3/tenant/permissions", "providerId=staff-1"},
        {"saveStaffPermission", [&] { sendOnly(p.saveStaffPermission(info)); }, "POST",
         "/api/v3/tenant/permissions", "", info.toJson()},
        {"verifyPasscode", [&] { sendOnly(p.verifyPasscode("1111", "createBooking")); }, "GET",
         "/api/v3/tenant/permissions/check", "passcode=1111&permission=createBooking"},
        {"getVersion", [&] { sendOnly(p.getVersion()); }, "GET", "/api/v3/system/version", ""},
        {"getNotification", [&] { sendOnly(n.getNotification("shop-demo-1", "shop")); }, "GET",
         "/api/v3/notification/messages/success",
         "identityId=shop-demo-1&identityType=shop&channel=in-app"},
        {"readNotification is a GET", [&] { sendOnly(n.readNotification("msg-1")); }, "GET",
         "/api/v3/notification/messages/msg-1", ""},
        {"markedReadAll", [&] { sendOnly(n.markedReadAll(readAll)); }, "POST",
         "/api/v3/notification/messages/read-all", "", readAll},
        {"findCustomerById", [&] { sendOnly(i.findCustomerById("cust-1")); }, "GET",
         "/identity/v3/identity/customers/cust-1", ""},
        {"verifyCustomer", [&] { sendOnly(i.verifyCustomer("+1 512/555")); }, "GET",
         "/identity/v3/identity/customers/phone/%2B1%20512%2F555", ""},
        {"createCustomer", [&] { sendOnly(i.createCustomer(person)); }, "POST",
         "/identity/v3/identity/customers", "", person},
        {"editCustomer", [&] { sendOnly(i.editCustomer("cust-1", person)); }, "PUT",
         "/identity/v3/identity/customers/cust-1", "", person},
        {"getAuditTrail first page", [&] { sendOnly(a.getAuditTrail(std::nullopt, 100)); }, "GET",
         "/api/v3/audit/trail", "limit=100"},
        {"getAuditTrail next page", [&] { sendOnly(a.getAuditTrail(QStringLiteral("c100"), 100)); },
         "GET", "/api/v3/audit/trail", "limit=100&cursor=c100"},
        {"getResourceTrail", [&] { sendOnly(a.getResourceTrail("grp-1", "appointment")); }, "GET",
         "/api/v3/audit/trail/appointment/grp-1", ""},
        {"getPayrollShop never sends timezoneOffset",
         [&] { sendOnly(s.getPayrollShop("2026-12-31", "shop-demo-1", "2026-12-01")); }, "GET",
         "/pos/api/v3/pos/payroll/shop",
         "shopId=shop-demo-1&startDate=2026-12-01&endDate=2026-12-31"},
        {"getPayrollStaff drops absent values",
         [&] { sendOnly(s.getPayrollStaff("2026-12-31", std::nullopt, "staff-1", "2026-12-01")); },
         "GET", "/pos/api/v3/pos/payroll/staff",
         "staffId=staff-1&startDate=2026-12-01&endDate=2026-12-31"},
        {"getPaymentMethod", [&] { sendOnly(c.getPaymentMethod()); }, "GET",
         "/credit/api/v3/charge/payment-method", ""},
        {"savePaymentMethod", [&] { sendOnly(c.savePaymentMethod(card)); }, "POST",
         "/credit/api/v3/charge/payment-method", "", card.toJson()},
        {"charge", [&] { sendOnly(c.charge(payment)); }, "POST", "/credit/api/v3/charge", "",
         QJsonObject{
             {"paymentMethodId", "pm-1"}, {"amount", 1999}, {"autoRecharge", QJsonValue()}}},
        {"getOtp", [&] { sendOnly(u.getOtp("15125550142")); }, "GET", "/verify",
         "phone=15125550142"},
    };
    expectWireForms(this, cases, [this]() -> const LocalRequest& { return lastRequest(); });
    ApiClient none;  // made and kept empty, as the service locator does
    (void)none;
}

TEST_F(ServiceClients, PasscodeCheckAndSavedPermissions) {
    const PermissionClient p = permissions();
    // One check: who asks, for what, and whether it should be granted.
    struct Row {
        const char* passcode;
        const char* permission;
        bool allowed;
    };
    // The same passcode passes for one permission and fails for another: 1111 may create bookings
    // but not set roles, which 2468 may. 9999 and the empty passcode are refused even for
    // createBooking.
    for (const Row& row :
         {Row{"1111", "createBooking", true}, Row{"1111", "accessSetRolesPermissions", false},
          Row{"2222", "deleteBooking", false}, Row{"2468", "accessSetRolesPermissions", true},
          Row{"9999", "createBooking", false}, Row{"", "createBooking", false}}) {
        SCOPED_TRACE(row.passcode);
        // An absent success flag counts as a refusal, so a granted row needs an explicit true.
        EXPECT_EQ(runTask(p.verifyPasscode(row.passcode, row.permission)).success.value_or(false),
                  row.allowed);
    }
    // Starts from the stored record, so the saves below send its other fields back as they were
    // read.
    PermissionUserInfo info = *runTask(p.getStaffPermission("staff-3")).data;
    info.passcode = QStringLiteral("3333");
    // Lays a single granted permission over a default Permission, so deleteBooking is the one
    // value set here.
    info.permissions = Permission{}.copyWith(Permission{.deleteBooking = true});
    runTask(p.saveStaffPermission(info));
    // Reads the record again from the server, then uses the new passcode, which shows that the
    // save reaches the passcode check as well.
    EXPECT_EQ(runTask(p.getStaffPermission("staff-3")).data->passcode, QStringLiteral("3333"));
    EXPECT_EQ(runTask(p.verifyPasscode("3333", "deleteBooking")).success, true);
    info.passcode = QStringLiteral("1111");  // another member's
    EXPECT_THROW(runTask(p.saveStaffPermission(info)), DioException);
    // A passcode with a letter in it is refused too. Only this field differs from the save that
    // succeeded.
    info.passcode = QStringLiteral("12a4");
    EXPECT_THROW(runTask(p.saveStaffPermission(info)), DioException);
    EXPECT_EQ(runTask(p.getVersion()).data->version, QStringLiteral("1.0.0"));
}

TEST_F(ServiceClients, NotificationsAreMarkedReadOnTheirGet) {
    const NotificationClient n = notifications();
    const auto before = runTask(n.getNotification("shop-demo-1", "shop"));
    ASSERT_TRUE(before.data && before.data->messages);
    // The unread count goes from 3 to 2 after one message is read, then to 0 after the bulk call.
    EXPECT_EQ(before.data->unreadCount, 3);
    // Fetching a message changes state on the server although it is a GET, so repeating or
    // preloading this call isn't free of effects.
    runTask(n.readNotification("msg-1"));
    EXPECT_EQ(runTask(n.getNotification("shop-demo-1", "shop")).data->unreadCount, 2);
    EXPECT_EQ(
        runTask(n.markedReadAll(QJsonObject{{"identityId", "shop-demo-1"}, {"channel", "in-app"}}))
            .success,
        true);
    EXPECT_EQ(runTask(n.getNotification("shop-demo-1", "shop")).data->unreadCount, 0);
    EXPECT_EQ(runTask(n.getNotification("staff-1", "provider")).data->messages->size(), 1);
}

TEST_F(ServiceClients, CustomersByPhoneInAnyFormAndOnePerPhone) {
    const IdentityApiClient i = identity();
    // Ten digits, eleven with the leading 1, and a punctuated form must all lead to the same
    // customer.
    for (const char* phone : {"5125552001", "15125552001", "+1 (512) 555-2001"}) {
        SCOPED_TRACE(phone);
        const auto found = runTask(i.verifyCustomer(phone));
        ASSERT_TRUE(found.data);
        EXPECT_EQ(found.data->userId, QStringLiteral("cust-2"));
    }
    // An unknown phone gives an answer with no data instead of an exception, so callers have to
    // test data before reading it.
    EXPECT_FALSE(runTask(i.verifyCustomer("5125550000")).data.has_value());

    const QJsonObject body{{QStringLiteral("phoneCode"), "1"},
                           {QStringLiteral("firstName"), "Kai"},
                           {QStringLiteral("phoneNumber"), "5125559999"},
                           {QStringLiteral("email"), "kai@mail.test"},
                           {QStringLiteral("birthday"), "1995-04-03"}};
    const auto created = runTask(i.createCustomer(body));
    ASSERT_TRUE(created.data && created.data->userId);
    EXPECT_EQ(runTask(i.findCustomerById(*created.data->userId)).data->email,
              QStringLiteral("kai@mail.test"));
    // The same body a second time collides with the phone just registered.
    EXPECT_THROW(runTask(i.createCustomer(body)), DioException);
    // Only the first name is sent. The lookup below still finds the customer by phone, so the edit
    // must leave the other fields alone.
    EXPECT_EQ(
        runTask(i.editCustomer(*created.data->userId, QJsonObject{{"firstName", "Kaia"}})).success,
        true);
    EXPECT_EQ(runTask(i.verifyCustomer("(512) 555-9999")).data->firstName, QStringLiteral("Kaia"));
}

TEST_F(ServiceClients, AuditTrailPagesAndPayroll) {
    const AuditApiClient a = audit();
    // Fourteen events in pages of ten: the first page is full and reports more, the second holds
    // the last four and reports none.
    const auto first = runTask(a.getAuditTrail(std::nullopt, 10));
    ASSERT_TRUE(first.data && first.data->events);
    EXPECT_EQ(first.data->events->size(), 10);
    EXPECT_EQ(first.data->hasMore, true);
    // The cursor is passed on exactly as the first page returned it.
    const auto rest = runTask(a.getAuditTrail(first.data->cursor, 10));
    EXPECT_EQ(rest.data->events->size(), 4);
    EXPECT_EQ(rest.data->hasMore, false);
    // Kept in a named variable because the loop walks a list inside it; looping over the temporary
    // answer could leave the list destroyed.
    const auto one = runTask(a.getResourceTrail("grp-1", "appointment"));
    for (const ActivityDto& e : *one.data->events) {
        EXPECT_EQ(e.resourceId, QStringLiteral("grp-1"));
    }

    const POSClient s = pos();
    // The day is read once, so both ends of the range come from the same date even around
    // midnight. With 2026-12-08 as today, the range would start on 2026-12-01.
    const QDate today = QDate::currentDate();
    const auto report =
        runTask(s.getPayrollShop(today.toString(Qt::ISODate), QStringLiteral("shop-demo-1"),
                                 today.addDays(-7).toString(Qt::ISODate)));
    ASSERT_TRUE(report.data);
    EXPECT_FALSE(report.data->records().isEmpty());
    // A shop id without dates is refused by the server and throws.
    EXPECT_THROW(
        runTask(s.getPayrollShop(std::nullopt, QStringLiteral("shop-demo-1"), std::nullopt)),
        DioException);
}

TEST_F(ServiceClients, OtpAnswerIsReturnedAsDecoded) {
    // The stand-in answers in plain text.
    EXPECT_EQ(runTask(users().getOtp("15125550142")),
              QJsonValue(QStringLiteral("Verification code sent")));
    // The prefix gives the row its own route, and expected is what getOtp must return for that
    // reply.
    struct Row {
        const char* prefix;
        LocalReply reply;
        QJsonValue expected;
    };
    // getOtp hands back the decoded body itself, whatever its JSON type. An empty body becomes
    // Undefined, which is not the same value as a JSON null.
    const QList<Row> rows{
        {"object", LocalReply::json(QJsonObject{{"sent", true}}), QJsonObject{{"sent", true}}},
        {"array", LocalReply::json(QJsonArray{1}), QJsonArray{1}},
        {"text", LocalReply::json(QJsonValue("ok")), QJsonValue("ok")},
        {"empty", LocalReply::text("", 200, "application/json"), QJsonValue(QJsonValue::Undefined)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prefix);
        // A separate prefix for each row keeps its route from clashing with the plain /verify
        // route and with the other rows.
        const QString prefix = QStringLiteral("/otp-") + QLatin1String(row.prefix);
        // The handler stays in the router after this iteration, so it captures a copy of its own.
        const LocalReply reply = row.reply;
        m_server->router().on("GET", prefix + QStringLiteral("/verify"),
                              [reply](const LocalRequest&) { return reply; });
        // The base URL includes the row's prefix, so the client's own /verify path lands on the
        // route just added.
        const UserApiClient u(dio(), m_server->baseUrl() + prefix);
        EXPECT_EQ(runTask(u.getOtp("15125550142")), row.expected);
    }
}

}  // namespace
