#include <gtest/gtest.h>

#include <QJsonArray>

#include "clients_fixture.h"
#include "constants/config.h"
#include "core/api/auth/auth_api_client.h"
#include "core/api/user/user_api_client.h"
#include "core/base/parse_dio_error.h"
#include "core/network/dio_exception.h"
#include "models/base/json_reader.h"
#include "routes/verification_codes.h"

namespace {

// Lets a table row mix literals and nested values inline. A key given twice keeps its last value,
// because insert replaces the earlier one.
QJsonObject obj(std::initializer_list<QPair<QString, QJsonValue>> pairs) {
    QJsonObject o;
    for (const auto& [k, v] : pairs) {
        o.insert(k, v);
    }
    return o;
}

class AuthApi : public ClientsFixture {
protected:
    AuthApiClient auth() const { return client<AuthApiClient>(&Config::baseAuthUrl); }

    QJsonObject creds(const QString& user, const QString& password) const {
        return obj({{QStringLiteral("username"), user}, {QStringLiteral("password"), password}});
    }

    // What a test compares after a refused call. All three texts are empty when the call
    // succeeded, so comparing with an expected text also catches a success that should not have
    // happened.
    struct Refusal {
        QString key;      // the body's "messageKey"
        QString text;     // the user-facing text
        QString message;  // the body's own "message"
    };

    // What a refused call answered.
    template <typename Task>
    Refusal refusal(Task task) {
        // Only a DioException becomes a Refusal. An exception of another type passes through and
        // fails the test.
        try {
            (void)runTask(std::move(task));
        } catch (const DioException& e) {
            // A failure that never got a response has no body, so key and message come out empty
            // while the text still comes from parseDioError.
            const QJsonObject body = e.response() ? e.response()->data.toObject() : QJsonObject();
            return {body.value(QStringLiteral("messageKey")).toString(), parseDioError(e).message,
                    body.value(QStringLiteral("message")).toString()};
        }
        // Reached only when the task did not throw.
        return {};
    }
};

// Pins method, path, query and body for each operation. The answers are dropped, so it does not
// matter that made-up ids and codes may be refused. A row that ends after its query leaves the
// body undefined, which means the request must have none.
TEST_F(AuthApi, WireFormOfEveryOperation) {
    const AuthApiClient a = auth();
    // email and userId stay unset on purpose: the signup row expects both keys in the body with
    // null values.
    SignUpDTO account;
    account.phoneCode = QStringLiteral("1");
    account.phoneNumber = QStringLiteral("5551234567");
    account.name = QStringLiteral("Ann");
    account.password = QStringLiteral("long-password");
    account.registerSource = QStringLiteral("registerSource");
    account.type = QStringLiteral("TenantAdmin");
    HistoryReqDTO history;
    history.customerId = QStringLiteral("cust-2");
    history.limit = 20;
    history.offset = 0;
    SubdomainReqDTO alias;
    alias.name = QStringLiteral("lotus");
    // Only appointmentId is set, and the expected body holds only that key. Unset checkout fields
    // are left out, unlike those of the sign-up body, which are written as null.
    CheckoutDTO checkout;
    checkout.appointmentId = QStringLiteral("apt-1");
    const QJsonObject checkoutBody{{QStringLiteral("appointmentId"), QStringLiteral("apt-1")}};
    const QJsonObject user{{QStringLiteral("username"), QStringLiteral("15551234567")}};
    const QString t = QStringLiteral("/services/tenant/v3");

    // The query and path columns hold encoded text. The id "shop/1" must arrive as shop%2F1, so
    // its slash does not start a new path segment, and the keyword "ann lee&x" as ann+lee%26x, so
    // its ampersand does not start a new parameter. A missing keyword still sends the bare name,
    // with no equals sign.
    const QList<WireCase> cases{
        {"login", [&] { sendOnly(a.login(creds("owner@plumeo.test", "x"))); }, "POST",
         "/auth/signin", "", creds("owner@plumeo.test", "x")},
        {"signup", [&] { sendOnly(a.signup(account)); }, "POST", "/auth/signup", "",
         obj({{"email", QJsonValue()},
              {"phoneCode", "1"},
              {"phoneNumber", "5551234567"},
              {"name", "Ann"},
              {"password", "long-password"},
              {"registerSource", "registerSource"},
              {"type", "TenantAdmin"},
              {"userId", QJsonValue()}})},
        {"confirmOpt",
         [&] {
             sendOnly(
                 a.confirmOpt(ConfirmOTP{QStringLiteral("123456"), QStringLiteral("15551234567")}));
         },
         "POST", "/auth/signup/confirm", "",
         obj({{"code", "123456"}, {"username", "15551234567"}})},
        {"resendOpt", [&] { sendOnly(a.resendOpt(user)); }, "POST", "/auth/signup/resend-code", "",
         user},
        {"forgotPassword", [&] { sendOnly(a.forgotPassword(user)); }, "POST", "/auth/user/forgot",
         "", user},
        {"sendCodeVerify",
         [&] {
             sendOnly(a.sendCodeVerify(obj({{"username", "u"}, {"code", "1"}})));
         },
         "POST", "/auth/user/confirm-forgot", "", obj({{"username", "u"}, {"code", "1"}})},
        {"changePassword",
         [&] {
             sendOnly(a.changePassword(obj({{"newPassword", "p"}, {"username", "u"}})));
         },
         "POST", "/auth/user/new-password", "", obj({{"newPassword", "p"}, {"username", "u"}})},
        {"getBlacklist", [&] { sendOnly(a.getBlacklist()); }, "GET", t + "/shop/backlist", ""},
        {"setBlacklist", [&] { sendOnly(a.setBlacklist(ReqBlacklist{QList<BlacklistDataDTO>{}})); },
         "POST", t + "/shop/backlist", "", obj({{"backlistData", QJsonArray{}}})},
        {"getInfoMediaSocial", [&] { sendOnly(a.getInfoMediaSocial()); }, "GET", t + "/social", ""},
        {"updateInfoMediaSocial",
         [&] {
             sendOnly(a.updateInfoMediaSocial(obj({{"socialMedias", QJsonArray{}}})));
         },
         "POST", t + "/social", "", obj({{"socialMedias", QJsonArray{}}})},
        {"getQRCode", [&] { sendOnly(a.getQRCode()); }, "GET", t + "/generate-qrcode", ""},
        {"getPoints", [&] { sendOnly(a.getPoints(QStringLiteral("shop/1"))); }, "GET",
         t + "/shop/points/shop%2F1", ""},
        {"updatePoints",
         [&] {
             // The first value is cashRatio and the second cardRatio; the whole number 2 is
             // compared as 2.0.
             sendOnly(a.updatePoints(PointReqDTO{1.5, 2}, QStringLiteral("s1")));
         },
         "PUT", t + "/shop/points/s1", "", obj({{"cashRatio", 1.5}, {"cardRatio", 2.0}})},
        {"getRewards", [&] { sendOnly(a.getRewards(QStringLiteral("s1"))); }, "GET",
         t + "/shop/rewards/s1", ""},
        {"updateRewards",
         [&] {
             // Here amount comes first and points second, so 10 and 1 must not be swapped.
             sendOnly(a.updateRewards(RewardReqDTO{10, 1}, QStringLiteral("s1")));
         },
         "PUT", t + "/shop/rewards/s1", "", obj({{"amount", 10.0}, {"points", 1.0}})},
        {"getCustomers", [&] { sendOnly(a.getCustomers(1, 50, std::nullopt)); }, "GET",
         "/services/user/v3/customers", "page=1&size=50&keyword"},
        {"getCustomers with keyword",
         [&] { sendOnly(a.getCustomers(2, 30, QStringLiteral("ann lee&x"))); }, "GET",
         "/services/user/v3/customers", "page=2&size=30&keyword=ann+lee%26x"},
        {"getHistoryPointCustomer", [&] { sendOnly(a.getHistoryPointCustomer(history)); }, "POST",
         "/services/audit/v3/logs/search", "",
         obj({{"tenantId", QJsonValue()},
              {"customerId", "cust-2"},
              {"eventType", QJsonValue()},
              {"limit", 20},
              {"offset", 0},
              {"eventDetail", QJsonValue()}})},
        {"checkout", [&] { sendOnly(a.checkout(QStringLiteral("apt-1"))); }, "GET",
         "/services/checkout/v3/apt-1", ""},
        {"goTheAppointment", [&] { sendOnly(a.goTheAppointment(checkout)); }, "POST",
         "/services/checkout/v3", "", checkoutBody},
        {"updateTheAppointment with an empty id",
         [&] { sendOnly(a.updateTheAppointment(QString(), checkout)); }, "PUT",
         "/services/checkout/v3/", "", checkoutBody},
        {"getSubdomain", [&] { sendOnly(a.getSubdomain()); }, "GET", "/alias/ta/alias",
         "tenantType=salon"},
        {"updateSubdomain", [&] { sendOnly(a.updateSubdomain(alias)); }, "POST", "/alias/ta/alias",
         "", obj({{"name", "lotus"}, {"tenantType", "salon"}, {"type", "subdomain"}})},
        {"updateStatus", [&] { sendOnly(a.updateStatus(alias)); }, "PUT", "/alias/ta/alias/status",
         "", obj({{"name", "lotus"}, {"tenantType", "salon"}, {"type", "subdomain"}})},
    };
    // The request is fetched through a function because it has to be read anew after each row has
    // sent its own.
    expectWireForms(this, cases, [this]() -> const LocalRequest& { return lastRequest(); });
}

// The same account must be found however its name is typed. Capitals in an email do not count, and
// "+1(555) 010-0002", "+15550100002" and "5550100002" all lead to user-staff-1, so punctuation and
// the country code may be present or absent.
TEST_F(AuthApi, SignInTakesEmailOrPhoneInAnyWrittenForm) {
    const AuthApiClient a = auth();
    struct Row {
        const char* username;
        const char* password;
        const char* userId;
        const char* role;
    };
    for (const Row& row : {Row{"owner@plumeo.test", "demo-owner", "user-owner-1", "Admin"},
                           Row{"OWNER@Plumeo.test", "demo-owner", "user-owner-1", "Admin"},
                           Row{"+1(555) 010-0002", "demo-staff", "user-staff-1", "Staff"},
                           Row{"+15550100002", "demo-staff", "user-staff-1", "Staff"},
                           Row{"5550100002", "demo-staff", "user-staff-1", "Staff"}}) {
        SCOPED_TRACE(row.username);
        const auto answer = runTask(a.login(creds(row.username, row.password)));
        // Stops the test here, since the lines below read through data.
        ASSERT_TRUE(answer.data);
        EXPECT_TRUE(answer.success.value_or(false));
        EXPECT_FALSE(answer.data->accessToken.value_or(QString()).isEmpty());
        EXPECT_FALSE(answer.data->refreshToken.value_or(QString()).isEmpty());
        EXPECT_EQ(answer.data->userId, QString::fromLatin1(row.userId));
        EXPECT_EQ(answer.data->roles, QStringList{QString::fromLatin1(row.role)});
    }
    // A wrong password, an unknown email and a phone number that does not match must get the same
    // key and text, so the refusal does not tell which part was wrong.
    for (const auto& [user, password] :
         {std::pair{"owner@plumeo.test", "wrong"}, std::pair{"nobody@plumeo.test", "demo-owner"},
          std::pair{"+1 (555) 010-0009", "demo-staff"}}) {
        SCOPED_TRACE(user);
        const Refusal r = refusal(a.login(creds(user, password)));
        EXPECT_EQ(r.key, QStringLiteral("SIGNINFAILED"));
        EXPECT_EQ(r.text, QStringLiteral("Incorrect username or password"));
    }
}

// Follows one account from sign-up through a refused and an accepted confirmation to a second
// sign-up with the same phone. The test takes the code from the server's store, since the answers
// must not reveal it.
TEST_F(AuthApi, SignUpCodeIsPrintedNotAnsweredAndConfirmsTheAccount) {
    const AuthApiClient a = auth();
    const UserApiClient users = client<UserApiClient>(&Config::userServiceUrl);
    SignUpDTO account;
    account.phoneCode = QStringLiteral("1");
    // The server knows the account by phoneCode and phoneNumber joined: "1" and "5557654321" give
    // the 15557654321 used below.
    account.phoneNumber = QStringLiteral("5557654321");
    account.name = QStringLiteral("Nora");
    account.password = QStringLiteral("long-password");
    account.type = QStringLiteral("TenantAdmin");

    const auto created = runTask(a.signup(account));
    ASSERT_TRUE(created.data);
    // The created account must not echo the password back.
    EXPECT_FALSE(created.data->password.has_value());
    const QJsonValue otp = runTask(users.getOtp(QStringLiteral("15557654321")));
    // Read after getOtp has run, so this is the code that is current from here on.
    const QString code = route_support::liveCode(m_server->store(), QStringLiteral("15557654321"));
    // An empty text is contained in every other text, so the length has to be settled before the
    // contains checks below mean anything.
    ASSERT_EQ(code.size(), 6);
    // Has to run before confirmOpt, whose request body carries the code.
    for (const LocalRequest& r : m_server->requests()) {
        EXPECT_FALSE(r.body.contains(code.toUtf8()));
    }
    EXPECT_FALSE(otp.toString().contains(code));

    // Not confirmed yet: sign-in names the reason.
    EXPECT_EQ(refusal(a.login(creds("+1 555 765 4321", "long-password"))).text,
              QStringLiteral("User is not confirmed."));
    // A wrong code is refused without spoiling the real one, which is accepted by the next call.
    EXPECT_EQ(
        refusal(a.confirmOpt(ConfirmOTP{QStringLiteral("000000"), QStringLiteral("15557654321")}))
            .key,
        QStringLiteral("CONFIRMSIGNUPFAILED"));
    runTask(a.confirmOpt(ConfirmOTP{code, QStringLiteral("15557654321")}));
    // Signs in without the country code, though the account was confirmed under the number that
    // includes it. The check passes only if accessToken holds a value.
    EXPECT_TRUE(runTask(a.login(creds("(555) 765-4321", "long-password"))).data->accessToken);

    // The same phone again is refused with the text the sign-up screen looks for.
    const Refusal again = refusal(a.signup(account));
    // The key may be any non-empty text. The message is lowered first, so its capitals do not
    // matter, only the phrase.
    EXPECT_FALSE(again.key.isEmpty());
    EXPECT_TRUE(again.message.toLower().contains(QStringLiteral("please try to login")));
}

// The reset has three steps that must come in order: forgotPassword issues a code, sendCodeVerify
// confirms it, and changePassword uses it up. Changing the password too early or a second time
// gives the same refusal key.
TEST_F(AuthApi, PasswordResetNeedsTheConfirmedCode) {
    const AuthApiClient a = auth();
    const QJsonObject user{{QStringLiteral("username"), QStringLiteral("staff@plumeo.test")}};
    const QJsonObject change{{QStringLiteral("newPassword"), QStringLiteral("brand-new-pass")},
                             {QStringLiteral("username"), QStringLiteral("staff@plumeo.test")}};
    // An unknown user is named as such here, while sign-in answers with one text for both a wrong
    // name and a wrong password.
    EXPECT_EQ(refusal(a.forgotPassword(obj({{"username", "ghost@plumeo.test"}}))).text,
              QStringLiteral("User does not exist"));
    EXPECT_TRUE(runTask(a.forgotPassword(user)).data);
    // A code has been issued by now but not confirmed, so the change is still refused.
    EXPECT_EQ(refusal(a.changePassword(change)).key,
              QStringLiteral("FORGOTPASSWORDCONFIRMATIONFAILED"));

    // Reset codes are stored under "reset:" and the user id, not under the username that was sent;
    // sign-up codes are stored under the plain phone number.
    const QString code =
        route_support::liveCode(m_server->store(), QStringLiteral("reset:user-staff-1"));
    QJsonObject wrong = user;
    // Makes sure the code is wrong: 999999 is sent unless that happens to be the live code, and
    // then 000000 is.
    wrong.insert(QStringLiteral("code"), QStringLiteral("999999") == code ? "000000" : "999999");
    // One wrong attempt must leave the live code valid, as the right one is accepted just below.
    EXPECT_EQ(refusal(a.sendCodeVerify(wrong)).text, QStringLiteral("Invalid code"));
    QJsonObject right = user;
    right.insert(QStringLiteral("code"), code);
    EXPECT_TRUE(runTask(a.sendCodeVerify(right)).data);
    EXPECT_TRUE(runTask(a.changePassword(change)).data);
    EXPECT_EQ(refusal(a.changePassword(change)).key,
              QStringLiteral("FORGOTPASSWORDCONFIRMATIONFAILED"));  // the code is used up
    // Shows that the new password really took effect, beyond the change call having answered.
    EXPECT_TRUE(runTask(a.login(creds("staff@plumeo.test", "brand-new-pass"))).data);
}

// Writes each setting and reads it back through a separate call, so the values compared come from
// what the server kept and not from the answer to the write.
TEST_F(AuthApi, TenantSettingsAreKeptPerShop) {
    const AuthApiClient a = auth();
    const QString shop = QStringLiteral("shop-demo-1");
    runTask(a.updatePoints(PointReqDTO{2, 3}, shop));
    runTask(a.updateRewards(RewardReqDTO{10, 1}, shop));
    // Compares the whole record, so swapped ratios would fail: 2 is for cash and 3 for card.
    EXPECT_EQ(*runTask(a.getPoints(shop)).data, (PointReqDTO{2, 3}));
    const RewardReqDTO reward = *runTask(a.getRewards(shop)).data;
    EXPECT_DOUBLE_EQ(reward.amount, 10.0);
    EXPECT_DOUBLE_EQ(reward.points, 1.0);

    ReqBlacklist blacklist;
    BlacklistDataDTO phones;
    phones.type = BlacklistType::phone;
    phones.data = QStringList{QStringLiteral("5125550000")};
    blacklist.backlistData = QList<BlacklistDataDTO>{phones};
    EXPECT_EQ(runTask(a.setBlacklist(blacklist)).data, true);
    const auto read = runTask(a.getBlacklist());
    // Both the answer and the list inside it are optional, and both are read through below.
    ASSERT_TRUE(read.data && read.data->backlistData);
    // value(0) gives a default entry when the list is empty, so a lost blacklist fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(read.data->backlistData->value(0).data, phones.data);

    SocialMediaModel link;
    link.isEnable = true;
    link.type = QStringLiteral("yelp");
    link.url = QStringLiteral("https://yelp.test/lotus");
    runTask(a.updateInfoMediaSocial(obj({{"socialMedias", QJsonArray{link.toJson()}}})));
    EXPECT_EQ(runTask(a.getInfoMediaSocial()).data->socialMedias, QList<SocialMediaModel>{link});

    // Must come before the first updateSubdomain, while the shop still has no name.
    EXPECT_FALSE(runTask(a.getSubdomain()).data->subdomain.has_value());
    SubdomainReqDTO alias;
    alias.name = QStringLiteral("Lotus-Nails");
    // The name is stored in lower case: "Lotus-Nails" comes back as "lotus-nails".
    EXPECT_EQ(runTask(a.updateSubdomain(alias)).data->data, QStringLiteral("lotus-nails"));
    alias.name = QStringLiteral("../admin");
    // A name with path characters is refused, and the read that follows checks that the earlier
    // name is still in place.
    EXPECT_THROW(runTask(a.updateSubdomain(alias)), DioException);
    EXPECT_EQ(runTask(a.getSubdomain()).data->subdomain->data, QStringLiteral("lotus-nails"));
    // The link in the QR code ends with the shop id; only the ending is compared, so the host may
    // differ.
    EXPECT_TRUE(runTask(a.getQRCode()).data->endsWith(QStringLiteral("/checkin/shop-demo-1")));
}

// Covers paging and keyword search first, then opens a checkout, closes it and reads it back.
TEST_F(AuthApi, CustomerPagesSearchAndCheckout) {
    const AuthApiClient a = auth();
    // An empty keyword must not filter anything out, so a full page of five is expected.
    const auto first = runTask(a.getCustomers(1, 5, QString()));
    ASSERT_TRUE(first.data && first.data->data);
    EXPECT_EQ(first.data->data->size(), 5);
    EXPECT_EQ(first.data->data->first().userId, QStringLiteral("cust-1"));
    // A full page of five plus at least one further page means there are more than five customers.
    // A missing count is taken as 0 and fails.
    EXPECT_GE(first.data->totalPages.value_or(0), 2);
    const auto found = runTask(a.getCustomers(1, 50, QStringLiteral("isabella")));
    ASSERT_EQ(found.data->data->size(), 1);
    EXPECT_EQ(found.data->data->first().phoneNumber, QStringLiteral("5125552001"));

    CheckoutDTO open;
    open.appointmentId = QStringLiteral("apt-1");
    open.status = QStringLiteral("open");
    const auto created = runTask(a.goTheAppointment(open));
    ASSERT_TRUE(created.data && created.data->id);
    // Starts as a copy of the open checkout, so the update keeps the appointment id and changes
    // only the status.
    CheckoutDTO close = open;
    close.status = QStringLiteral("close");
    // The update is addressed by the checkout id the server gave, while the final read goes by the
    // appointment id.
    const auto closed = runTask(a.updateTheAppointment(*created.data->id, close));
    EXPECT_EQ(closed.data->id, created.data->id);
    // The closed checkout must carry a ticket number.
    EXPECT_TRUE(closed.data->ticketNumber.has_value());
    EXPECT_EQ(runTask(a.checkout(QStringLiteral("apt-1"))).data->status, QStringLiteral("close"));
}

// Each row holds valid JSON with a field that is missing or of the wrong kind, and the client must
// raise an error instead of filling in a default.
TEST_F(AuthApi, TypedReadingsFailOnTheWrongKind) {
    const AuthApiClient a = auth();
    struct Row {
        const char* name;
        QByteArray path;
        QByteArray body;
        std::function<void()> call;
    };
    const QList<Row> rows{
        {"reward without points", "/services/tenant/v3/shop/rewards/s",
         R"({"success":true,"data":{"amount":10}})", [&] { runTask(a.getRewards("s")); }},
        {"blacklist saved as text", "/services/tenant/v3/shop/backlist",
         R"({"success":true,"data":"true"})", [&] { runTask(a.setBlacklist(ReqBlacklist{})); }},
        {"QR code as a number", "/services/tenant/v3/generate-qrcode", R"({"data":42})",
         [&] { runTask(a.getQRCode()); }},
        {"a role that is not a text", "/auth/signin", R"({"data":{"roles":[1]}})",
         [&] { runTask(a.login(creds("a", "b"))); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Status 200 keeps the call on its success path, so the error can come only from reading
        // the body. The method stays empty because the rows mix GET and POST.
        m_server->failures().add(
            FailureRule{{}, QString::fromLatin1(row.path), 1, 200, 0, false, row.body});
        EXPECT_THROW(row.call(), JsonTypeError);
    }
    // A missing roles key is allowed and leaves the field without a value; only a present list
    // with a wrong element is an error, as in the row above.
    m_server->failures().add(FailureRule{{}, "/auth/signin", 1, 200, 0, false, R"({"data":{}})"});
    EXPECT_FALSE(runTask(a.login(creds("a", "b"))).data->roles.has_value());
}

}  // namespace
